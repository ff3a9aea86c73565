<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="es">
<context>
    <name>AppChooserDialog</name>
    <message>
        <source>Escoger aplicación</source>
        <translation>Anwendung auswählen</translation>
    </message>
    <message>
        <source>Escoger una aplicación para empezar un documento nuevo en «%1»</source>
        <translation>Wählen Sie eine Anwendung, um in „%1“ ein neues Dokument zu beginnen</translation>
    </message>
    <message>
        <source>Escoger una aplicación para abrir «%1»</source>
        <translation>Wählen Sie eine Anwendung zum Öffnen von „%1“</translation>
    </message>
    <message numerus="yes">
        <source>Escoger una aplicación para abrir %Ln archivo(s)</source>
        <translation>
            <numerusform>Wählen Sie eine Anwendung zum Öffnen von %Ln Datei</numerusform>
            <numerusform>Wählen Sie eine Anwendung zum Öffnen von %Ln Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>Definir como aplicación predeterminada para abrir archivos %1</source>
        <translation>Als Standardanwendung für %1-Dateien festlegen</translation>
    </message>
    <message>
        <source>Buscar una aplicación…</source>
        <translation>Anwendung suchen …</translation>
    </message>
    <message>
        <source>Mostrar todas las aplicaciones instaladas</source>
        <translation>Alle installierten Anwendungen anzeigen</translation>
    </message>
    <message>
        <source>Escoger otra…</source>
        <translation>Andere auswählen …</translation>
    </message>
    <message>
        <source>No se pudo abrir con «%1».</source>
        <translation>Öffnen mit „%1“ ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>No se pudo dejar «%1» como aplicación predeterminada.</source>
        <translation>„%1“ konnte nicht als Standardanwendung festgelegt werden.</translation>
    </message>
    <message>
        <source>«%1» no es un programa.</source>
        <translation>„%1“ ist kein Programm.</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <source>El archivo está incompleto.</source>
        <translation>Das Archiv ist unvollständig.</translation>
    </message>
    <message>
        <source>Los datos comprimidos están dañados.</source>
        <translation>Die komprimierten Daten sind beschädigt.</translation>
    </message>
    <message>
        <source>No es un archivo comprimido que este programa sepa abrir.</source>
        <translation>Dies ist kein Archiv, das dieses Programm öffnen kann.</translation>
    </message>
    <message>
        <source>No es un archivo TAR válido o está dañado.</source>
        <translation>Dies ist kein gültiges TAR-Archiv, oder es ist beschädigt.</translation>
    </message>
    <message>
        <source>No es un archivo ZIP válido o está dañado.</source>
        <translation>Dies ist kein gültiges ZIP-Archiv, oder es ist beschädigt.</translation>
    </message>
    <message>
        <source>%1: la ruta sale de la carpeta de destino; no se extrajo.</source>
        <translation>%1: Der Pfad führt aus dem Zielordner hinaus; nicht entpackt.</translation>
    </message>
    <message>
        <source>No se pudo escribir %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>No se pudo escribir %1.</source>
        <translation>%1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta %1.</source>
        <translation>Der Ordner %1 konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>La carpeta de destino no existe: %1</source>
        <translation>Der Zielordner existiert nicht: %1</translation>
    </message>
    <message>
        <source>%1: el contenido no coincide con su suma de control.</source>
        <translation>%1: Der Inhalt stimmt nicht mit seiner Prüfsumme überein.</translation>
    </message>
    <message>
        <source>%1: los datos comprimidos están dañados.</source>
        <translation>%1: Die komprimierten Daten sind beschädigt.</translation>
    </message>
    <message>
        <source>%1: el archivo está incompleto.</source>
        <translation>%1: Das Archiv ist unvollständig.</translation>
    </message>
    <message>
        <source>%1: está protegido con contraseña; no se extrajo.</source>
        <translation>%1: Passwortgeschützt; nicht entpackt.</translation>
    </message>
    <message>
        <source>%1: usa un método de compresión que este programa no maneja.</source>
        <translation>%1: Verwendet ein Komprimierungsverfahren, das dieses Programm nicht unterstützt.</translation>
    </message>
    <message>
        <source>%1: la entrada está dañada.</source>
        <translation>%1: Der Eintrag ist beschädigt.</translation>
    </message>
</context>
<context>
    <name>AskpassDialog</name>
    <message>
        <source>Ombrelune Tessarine — autenticación</source>
        <translation>Ombrelune Tessarine – Authentifizierung</translation>
    </message>
    <message>
        <source>Se necesitan privilegios de administrador</source>
        <translation>Administratorrechte erforderlich</translation>
    </message>
    <message>
        <source>Mostrar u ocultar la contraseña</source>
        <translation>Passwort anzeigen oder verbergen</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Contraseña:</source>
        <translation>Passwort:</translation>
    </message>
</context>
<context>
    <name>BatchRename</name>
    <message>
        <source>%1 no pudo volver a su nombre y quedó con el nombre temporal oculto %2</source>
        <translation>%1 konnte seinen Namen nicht zurückerhalten und trägt nun den versteckten temporären Namen %2</translation>
    </message>
    <message>
        <source>%1 no pudo volver a su nombre y quedó como %2</source>
        <translation>%1 konnte seinen Namen nicht zurückerhalten und heißt nun %2</translation>
    </message>
    <message>
        <source>No se pudo renombrar %1</source>
        <translation>%1 konnte nicht umbenannt werden</translation>
    </message>
    <message>
        <source>No se pudo renombrar %1 a %2</source>
        <translation>%1 konnte nicht in %2 umbenannt werden</translation>
    </message>
    <message>
        <source>Expresión regular inválida: %1</source>
        <translation>Ungültiger regulärer Ausdruck: %1</translation>
    </message>
    <message>
        <source>Sin cambios</source>
        <translation>Keine Änderung</translation>
    </message>
    <message>
        <source>Nombre vacío</source>
        <translation>Leerer Name</translation>
    </message>
    <message>
        <source>Nombre inválido</source>
        <translation>Ungültiger Name</translation>
    </message>
    <message>
        <source>Nombre repetido</source>
        <translation>Doppelter Name</translation>
    </message>
    <message>
        <source>Ya existe</source>
        <translation>Existiert bereits</translation>
    </message>
</context>
<context>
    <name>BatchRenameDialog</name>
    <message>
        <source>Renombrado por lotes (%1 archivos)</source>
        <translation>Mehrere umbenennen (%1 Dateien)</translation>
    </message>
    <message>
        <source>Opciones</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>{name} nombre, {ext} extensión, {#} número, {date} fecha YYYYMMDD
Si el archivo no tiene extensión, «.{ext}» se omite.</source>
        <translation>{name} Name, {ext} Erweiterung, {#} Nummer, {date} Datum JJJJMMTT
Hat die Datei keine Erweiterung, entfällt „.{ext}“.</translation>
    </message>
    <message>
        <source>Patrón:</source>
        <translation>Muster:</translation>
    </message>
    <message>
        <source>{name} nombre, {ext} extensión, {date} fecha AAAAMMDD, # la cuenta — tantas posiciones como almohadillas: ## da 02, aa o 2a</source>
        <translation>{name} Name, {ext} Erweiterung, {date} Datum JJJJMMTT, # der Zähler – so viele Stellen wie Rautezeichen: ## ergibt 02, aa oder 2a</translation>
    </message>
    <message>
        <source>Buscar:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>Reemplazar:</source>
        <translation>Ersetzen durch:</translation>
    </message>
    <message>
        <source>Usar regex</source>
        <translation>Regulären Ausdruck verwenden</translation>
    </message>
    <message>
        <source>Inicio:</source>
        <translation>Startwert:</translation>
    </message>
    <message>
        <source>Su forma decide la clase de serie: «1» o «02» cuenta con números, «a» con letras, «2a» mezclando las dos. La cuenta avanza sola: 09 sigue en 10, z en aa, 2z en 3a.</source>
        <translation>Seine Form bestimmt die Art der Reihe: „1“ oder „02“ zählt mit Ziffern, „a“ mit Buchstaben, „2a“ mischt beides. Der Zähler trägt selbst über: Auf 09 folgt 10, auf z folgt aa, auf 2z folgt 3a.</translation>
    </message>
    <message>
        <source>Paso:</source>
        <translation>Schrittweite:</translation>
    </message>
    <message>
        <source>Relleno #:</source>
        <translation>Stellen #:</translation>
    </message>
    <message>
        <source>Continuar la serie del nombre cuando se repite</source>
        <translation>Reihe des Namens fortsetzen, wenn er sich wiederholt</translation>
    </message>
    <message>
        <source>Si el patrón le da el mismo nombre a varios archivos, el primero queda como usted lo escribió y los demás siguen la cuenta con la que ese nombre termina: «prueba 2a» sigue en 2b, 2c, 2d, e «informe-07» en 08, 09. Si el nombre no termina en una cuenta, se le agrega una. Los nombres escritos a mano no se tocan, y la serie saltea los nombres que ya estén ocupados.</source>
        <translation>Gibt das Muster mehreren Dateien denselben Namen, behält die erste ihn so, wie Sie ihn geschrieben haben, und die übrigen setzen den Zähler fort, auf den dieser Name endet: Auf „Test 2a“ folgen 2b, 2c, 2d, auf „Bericht-07“ folgen 08, 09. Endet der Name nicht auf einen Zähler, wird einer angehängt. Von Hand geschriebene Namen bleiben unverändert, und die Reihe überspringt Namen, die bereits vergeben sind.</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Bisheriger Name</translation>
    </message>
    <message>
        <source>Nuevo nombre</source>
        <translation>Neuer Name</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Puede editar cualquier nombre a mano en la columna «Nuevo nombre». Vaciar la celda devuelve ese archivo al patrón.</source>
        <translation>Sie können jeden Namen in der Spalte „Neuer Name“ von Hand bearbeiten. Wird die Zelle geleert, folgt diese Datei wieder dem Muster.</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message numerus="yes">
        <source>%Ln conflicto(s): corrija el patrón para poder aplicar.</source>
        <translation>
            <numerusform>%Ln Konflikt: Korrigieren Sie das Muster, um es anwenden zu können.</numerusform>
            <numerusform>%Ln Konflikte: Korrigieren Sie das Muster, um es anwenden zu können.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Se renombrarán %Ln archivo(s).</source>
        <translation>
            <numerusform>%Ln Datei wird umbenannt.</numerusform>
            <numerusform>%Ln Dateien werden umbenannt.</numerusform>
        </translation>
    </message>
    <message>
        <source>No hay cambios que aplicar.</source>
        <translation>Es gibt keine Änderungen zum Anwenden.</translation>
    </message>
    <message>
        <source>No se renombró ningún archivo.</source>
        <translation>Es wurde keine Datei umbenannt.</translation>
    </message>
    <message>
        <source>No todos los archivos pudieron volver a su nombre anterior; abajo se indica dónde quedó cada uno.</source>
        <translation>Nicht alle Dateien konnten ihren vorherigen Namen zurückerhalten; unten sehen Sie, wo jede geblieben ist.</translation>
    </message>
    <message>
        <source>Renombrado por lotes</source>
        <translation>Mehrere umbenennen</translation>
    </message>
</context>
<context>
    <name>ClipboardManager</name>
    <message>
        <source>Portapapeles</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>El portapapeles cambió mientras se elegía el nombre. Vuelva a intentarlo.</source>
        <translation>Die Zwischenablage hat sich geändert, während der Name gewählt wurde. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ClipboardSaveDialog</name>
    <message>
        <source>Guardar portapapeles como archivo</source>
        <translation>Zwischenablage als Datei speichern</translation>
    </message>
    <message>
        <source>portapapeles</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Formato / Extensión:</source>
        <translation>Format / Erweiterung:</translation>
    </message>
    <message>
        <source>Sin extensión (respetar formato internamente)</source>
        <translation>Ohne Erweiterung (Format im Inhalt beibehalten)</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>No se pudo guardar el archivo.</source>
        <translation>Die Datei konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Compress::Job</name>
    <message>
        <source>No se encontró 7-Zip, con el que el programa crea los archivos comprimidos. Vuelva a instalar el programa.</source>
        <translation>7-Zip, mit dem das Programm Archive erstellt, wurde nicht gefunden. Installieren Sie das Programm neu.</translation>
    </message>
    <message>
        <source>No hay nada que comprimir.</source>
        <translation>Es gibt nichts zu komprimieren.</translation>
    </message>
    <message>
        <source>Formato de compresión desconocido: %1</source>
        <translation>Unbekanntes Komprimierungsformat: %1</translation>
    </message>
    <message>
        <source>No se pudo ejecutar 7-Zip (%1).</source>
        <translation>7-Zip konnte nicht ausgeführt werden (%1).</translation>
    </message>
    <message>
        <source>7-Zip terminó con el código %1.</source>
        <translation>7-Zip wurde mit dem Code %1 beendet.</translation>
    </message>
    <message>
        <source>No se pudo reemplazar %1.</source>
        <translation>%1 konnte nicht ersetzt werden.</translation>
    </message>
    <message>
        <source>No se pudo guardar %1.</source>
        <translation>%1 konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>No se pudo crear el archivo comprimido.</source>
        <translation>Das Archiv konnte nicht erstellt werden.</translation>
    </message>
</context>
<context>
    <name>ConnectionDialog</name>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Conexiones FTP</source>
        <translation>FTP-Verbindungen</translation>
    </message>
    <message>
        <source>Conexiones guardadas</source>
        <translation>Gespeicherte Verbindungen</translation>
    </message>
    <message>
        <source>✚ Nueva</source>
        <translation>✚ Neu</translation>
    </message>
    <message>
        <source>Limpiar formulario para nueva conexión</source>
        <translation>Formular für eine neue Verbindung leeren</translation>
    </message>
    <message>
        <source>✖ Eliminar</source>
        <translation>✖ Löschen</translation>
    </message>
    <message>
        <source>Eliminar conexión seleccionada</source>
        <translation>Ausgewählte Verbindung löschen</translation>
    </message>
    <message>
        <source>Parámetros de conexión</source>
        <translation>Verbindungseinstellungen</translation>
    </message>
    <message>
        <source>Ej: Mi servidor FTP</source>
        <translation>z. B. Mein FTP-Server</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Protocolo:</source>
        <translation>Protokoll:</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Rechner:</translation>
    </message>
    <message>
        <source>Puerto:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Usuario:</source>
        <translation>Benutzer:</translation>
    </message>
    <message>
        <source>Mostrar/ocultar contraseña</source>
        <translation>Passwort anzeigen/verbergen</translation>
    </message>
    <message>
        <source>Contraseña:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Ruta remota:</source>
        <translation>Entfernter Pfad:</translation>
    </message>
    <message>
        <source>Guardar contraseña</source>
        <translation>Passwort speichern</translation>
    </message>
    <message>
        <source>💾 Guardar en lista</source>
        <translation>💾 In Liste speichern</translation>
    </message>
    <message>
        <source>Guarda los datos del formulario en la lista de conexiones</source>
        <translation>Speichert die Angaben des Formulars in der Liste der Verbindungen</translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Guardada (cifrada)</source>
        <translation>Gespeichert (verschlüsselt)</translation>
    </message>
    <message>
        <source>Validación</source>
        <translation>Überprüfung</translation>
    </message>
    <message>
        <source>El host no puede estar vacío.</source>
        <translation>Der Rechner darf nicht leer sein.</translation>
    </message>
    <message>
        <source>El usuario no puede estar vacío.</source>
        <translation>Der Benutzer darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Contraseña</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>No se pudo descifrar la contraseña guardada. Escríbala de nuevo.</source>
        <translation>Das gespeicherte Passwort konnte nicht entschlüsselt werden. Bitte geben Sie es erneut ein.</translation>
    </message>
    <message>
        <source>FTP sin cifrar</source>
        <translation>Unverschlüsseltes FTP</translation>
    </message>
    <message>
        <source>FTP envía el usuario, la contraseña y los archivos sin cifrar: quien pueda ver la red entre este equipo y %1 puede leerlos.

¿Conectar de todos modos?</source>
        <translation>FTP überträgt Benutzername, Passwort und Dateien unverschlüsselt: Wer das Netzwerk zwischen diesem Computer und %1 einsehen kann, kann sie mitlesen.

Trotzdem verbinden?</translation>
    </message>
    <message>
        <source>Contraseña requerida</source>
        <translation>Passwort erforderlich</translation>
    </message>
    <message>
        <source>Ingrese la contraseña para conectarse.</source>
        <translation>Geben Sie das Passwort ein, um die Verbindung herzustellen.</translation>
    </message>
    <message>
        <source>Guardado</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Conexión &quot;%1&quot; guardada.</source>
        <translation>Verbindung „%1“ gespeichert.</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>¿Eliminar la conexión &quot;%1&quot;?</source>
        <translation>Verbindung „%1“ löschen?</translation>
    </message>
    <message>
        <source>Contraseñas sin cifrar</source>
        <translation>Unverschlüsselte Passwörter</translation>
    </message>
    <message>
        <source>Hay contraseñas FTP guardadas sin cifrar en el archivo de configuración.
¿Cifrarlas ahora con una contraseña maestra?</source>
        <translation>In der Konfigurationsdatei sind FTP-Passwörter unverschlüsselt gespeichert.
Jetzt mit einem Hauptpasswort verschlüsseln?</translation>
    </message>
    <message>
        <source>Cifrar ahora</source>
        <translation>Jetzt verschlüsseln</translation>
    </message>
    <message>
        <source>Borrarlas</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Más tarde</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>No se pudieron cifrar las contraseñas.</source>
        <translation>Die Passwörter konnten nicht verschlüsselt werden.</translation>
    </message>
</context>
<context>
    <name>ConnectionLog</name>
    <message>
        <source>Nuevo intento de conexión: %1 %2</source>
        <translation>Neuer Verbindungsversuch: %1 %2</translation>
    </message>
    <message>
        <source>Desconectado por el usuario</source>
        <translation>Vom Benutzer getrennt</translation>
    </message>
    <message>
        <source>Se cortó la conexión: %1</source>
        <translation>Die Verbindung wurde unterbrochen: %1</translation>
    </message>
    <message>
        <source>Conectando…</source>
        <translation>Verbindung wird hergestellt …</translation>
    </message>
    <message>
        <source>Conectado</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Conexión cerrada</source>
        <translation>Verbindung geschlossen</translation>
    </message>
    <message>
        <source>Conexión cortada</source>
        <translation>Verbindung unterbrochen</translation>
    </message>
    <message>
        <source>No se pudo conectar</source>
        <translation>Verbindung fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>ConnectionLogWindow</name>
    <message>
        <source>Eventos de la conexión</source>
        <translation>Verbindungsereignisse</translation>
    </message>
    <message>
        <source>¿Desea guardar la información del intento de conexión?</source>
        <translation>Möchten Sie die Angaben zum Verbindungsversuch speichern?</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>No guardar</source>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Guardar los eventos de la conexión</source>
        <translation>Verbindungsereignisse speichern</translation>
    </message>
    <message>
        <source>Registro (*.log);;Texto (*.txt)</source>
        <translation>Protokoll (*.log);;Text (*.txt)</translation>
    </message>
    <message>
        <source>No se pudo guardar: %1</source>
        <translation>Speichern fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Guardar…</source>
        <translation>Speichern …</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>DateGroupIconView</name>
    <message>
        <source>Hoy</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Ayer</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>Carpeta vacía</source>
        <translation>Leerer Ordner</translation>
    </message>
</context>
<context>
    <name>DefaultHandlers</name>
    <message>
        <source>No se pudo abrir el registro del usuario.</source>
        <translation>Die Registrierung des Benutzers konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>No se pudo devolver todo lo anterior.</source>
        <translation>Es konnte nicht alles wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Abrir con Tessarine</source>
        <translation>Mit Tessarine öffnen</translation>
    </message>
    <message>
        <source>Buscar con Tessarine</source>
        <translation>Mit Tessarine suchen</translation>
    </message>
    <message>
        <source>Gestor de archivos de hasta cuatro paneles, con FTP y SFTP</source>
        <translation>Dateimanager mit bis zu vier Bereichen, mit FTP und SFTP</translation>
    </message>
    <message>
        <source>No se pudo cambiar la aplicación predeterminada del escritorio.</source>
        <translation>Die Standardanwendung der Arbeitsumgebung konnte nicht geändert werden.</translation>
    </message>
    <message>
        <source>No se pudo escribir en el registro del usuario.</source>
        <translation>In die Registrierung des Benutzers konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Perfil %1: no se pudo devolver «%2».</source>
        <translation>Profil %1: „%2“ konnte nicht wiederhergestellt werden.</translation>
    </message>
</context>
<context>
    <name>DefaultOpener</name>
    <message>
        <source>no existe</source>
        <translation>existiert nicht</translation>
    </message>
    <message>
        <source>no hay ningún programa para este tipo de archivo</source>
        <translation>für diesen Dateityp ist kein Programm festgelegt</translation>
    </message>
    <message>
        <source>el programa no pudo abrirlo</source>
        <translation>das Programm konnte es nicht öffnen</translation>
    </message>
    <message>
        <source>%1 terminó con el código %2</source>
        <translation>%1 wurde mit dem Code %2 beendet</translation>
    </message>
    <message>
        <source>no se encontró %1 (paquete xdg-utils)</source>
        <translation>%1 wurde nicht gefunden (Paket xdg-utils)</translation>
    </message>
    <message>
        <source>%1 se interrumpió</source>
        <translation>%1 wurde unterbrochen</translation>
    </message>
</context>
<context>
    <name>DiskUsage</name>
    <message>
        <source>%1
%2 ocupado en disco (%3)</source>
        <translation>%1
%2 belegt auf dem Datenträger (%3)</translation>
    </message>
    <message>
        <source>%1 ocupado en disco</source>
        <translation>%1 belegt auf dem Datenträger</translation>
    </message>
    <message>
        <source>%1
ocupado en disco</source>
        <translation>%1
belegt auf dem Datenträger</translation>
    </message>
    <message>
        <source>Permiso denegado</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Carpetas que no se pudieron leer</source>
        <translation>Ordner, die nicht gelesen werden konnten</translation>
    </message>
    <message>
        <source>Lo que hay en estas carpetas no está sumado. El programa no pide permisos de administrador para leerlas.</source>
        <translation>Der Inhalt dieser Ordner ist nicht mitgezählt. Das Programm fordert keine Administratorrechte an, um sie zu lesen.</translation>
    </message>
    <message>
        <source>Carpeta</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>1 elemento</source>
        <translation>1 Element</translation>
    </message>
    <message>
        <source>%1 elementos</source>
        <translation>%1 Elemente</translation>
    </message>
    <message>
        <source>Hoy</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Ayer</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>%1 días</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>1 mes</source>
        <translation>1 Monat</translation>
    </message>
    <message>
        <source>%1 meses</source>
        <translation>%1 Monate</translation>
    </message>
    <message>
        <source>1 año</source>
        <translation>1 Jahr</translation>
    </message>
    <message>
        <source>%1 años</source>
        <translation>%1 Jahre</translation>
    </message>
    <message>
        <source>Hay carpetas adentro que no se pudieron leer: puede ocupar más</source>
        <translation>Einige Ordner darin konnten nicht gelesen werden: Es kann mehr belegt sein</translation>
    </message>
    <message>
        <source>Ocupado en disco</source>
        <translation>Belegt auf dem Datenträger</translation>
    </message>
    <message>
        <source>Contenido</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Geändert</translation>
    </message>
</context>
<context>
    <name>DiskUsage::DiskUsageWindow</name>
    <message>
        <source>Espacio en disco — %1</source>
        <translation>Speicherbelegung – %1</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Volver a contar</source>
        <translation>Neu zählen</translation>
    </message>
    <message>
        <source>Se mide el espacio OCUPADO EN DISCO, no el tamaño de los archivos. El disco guarda cada archivo en bloques enteros (por lo general de 4 KiB), así que uno de pocos bytes ocupa un bloque completo; en btrfs o NTFS, un archivo comprimido ocupa menos que su tamaño, y un archivo disperso no ocupa lugar por sus partes vacías.</source>
        <translation>Gemessen wird der auf dem Datenträger BELEGTE Speicherplatz, nicht die Größe der Dateien. Der Datenträger speichert jede Datei in ganzen Blöcken (meist 4 KiB), daher belegt eine Datei von wenigen Bytes einen vollen Block; unter btrfs oder NTFS belegt eine komprimierte Datei weniger als ihre Größe, und eine Datei mit Lücken (Sparse-Datei) belegt für ihre leeren Teile keinen Platz.</translation>
    </message>
    <message>
        <source>Gráfico de anillos</source>
        <translation>Ringdiagramm</translation>
    </message>
    <message>
        <source>Gráfico de árbol</source>
        <translation>Kacheldiagramm</translation>
    </message>
    <message>
        <source>Analizando %1…</source>
        <translation>%1 wird analysiert …</translation>
    </message>
    <message>
        <source>Analizando %1…
%2, %3</source>
        <translation>%1 wird analysiert …
%2, %3</translation>
    </message>
    <message>
        <source>Ocupado en disco: %1 · %2</source>
        <translation>Belegt auf dem Datenträger: %1 · %2</translation>
    </message>
    <message>
        <source>Una carpeta no se pudo leer: lo que hay en ella no está sumado.</source>
        <translation>Ein Ordner konnte nicht gelesen werden: Sein Inhalt ist nicht mitgezählt.</translation>
    </message>
    <message>
        <source>%1 carpetas no se pudieron leer: lo que hay en ellas no está sumado.</source>
        <translation>%1 Ordner konnten nicht gelesen werden: Ihr Inhalt ist nicht mitgezählt.</translation>
    </message>
    <message>
        <source>Abrir carpeta</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation>Pfad kopieren</translation>
    </message>
</context>
<context>
    <name>DiskUsage::Pie3D</name>
    <message>
        <source>Clic para ver qué ocupa el lugar</source>
        <translation>Klicken, um zu sehen, was den Platz belegt</translation>
    </message>
</context>
<context>
    <name>DiskUsage::UsageBar</name>
    <message>
        <source>Ocupado</source>
        <translation>Belegt</translation>
    </message>
    <message>
        <source>Reservado</source>
        <translation>Reserviert</translation>
    </message>
    <message>
        <source>Libre</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>%1: %2 — %3%</source>
        <translation>%1: %2 – %3 %</translation>
    </message>
</context>
<context>
    <name>DocConverter</name>
    <message>
        <source>Hoja1</source>
        <translation>Tabelle1</translation>
    </message>
    <message>
        <source>Diapositiva %1</source>
        <translation>Folie %1</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Seite %1</translation>
    </message>
</context>
<context>
    <name>DocReader</name>
    <message>
        <source>Diapositiva %1</source>
        <translation>Folie %1</translation>
    </message>
</context>
<context>
    <name>ElevatedRunner</name>
    <message>
        <source>No se encontró pkexec ni sudo: este sistema no ofrece forma de elevar privilegios.</source>
        <translation>Weder pkexec noch sudo wurde gefunden: Dieses System bietet keine Möglichkeit, Administratorrechte zu erlangen.</translation>
    </message>
    <message>
        <source>No se completó la autenticación como root.</source>
        <translation>Die Authentifizierung als root wurde nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>No hay ningún comando que ejecutar.</source>
        <translation>Es gibt keinen Befehl zum Ausführen.</translation>
    </message>
    <message>
        <source>No se encontró el programa «%1».</source>
        <translation>Das Programm „%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>No se pudo preparar el diálogo de contraseña para sudo. Instale pkexec o un asistente gráfico como ssh-askpass.</source>
        <translation>Der Passwortdialog für sudo konnte nicht vorbereitet werden. Installieren Sie pkexec oder ein grafisches Hilfsprogramm wie ssh-askpass.</translation>
    </message>
    <message>
        <source>El comando se interrumpió.</source>
        <translation>Der Befehl wurde unterbrochen.</translation>
    </message>
    <message>
        <source>No se pudo ejecutar «%1».</source>
        <translation>„%1“ konnte nicht ausgeführt werden.</translation>
    </message>
    <message>
        <source>El comando terminó con el código %1.</source>
        <translation>Der Befehl wurde mit dem Code %1 beendet.</translation>
    </message>
    <message>
        <source>No se pudo preparar el diálogo de contraseña.</source>
        <translation>Der Passwortdialog konnte nicht vorbereitet werden.</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta %1.</source>
        <translation>Der Ordner %1 konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>No se pudo escribir %1.</source>
        <translation>%1 konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>ExtractUi</name>
    <message>
        <source>Extraer</source>
        <translation>Entpacken</translation>
    </message>
    <message>
        <source>Se canceló la extracción. Lo extraído hasta ese momento quedó en la carpeta; Edición → Deshacer lo manda a la papelera.</source>
        <translation>Das Entpacken wurde abgebrochen. Was bis dahin entpackt wurde, liegt im Ordner; Bearbeiten → Rückgängig verschiebt es in den Papierkorb.</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta %1.</source>
        <translation>Der Ordner %1 konnte nicht erstellt werden.</translation>
    </message>
    <message numerus="yes">
        <source>En la carpeta ya existe(n) %Ln elemento(s) con el mismo nombre:</source>
        <translation>
            <numerusform>Im Ordner existiert bereits %Ln Element mit demselben Namen:</numerusform>
            <numerusform>Im Ordner existieren bereits %Ln Elemente mit demselben Namen:</numerusform>
        </translation>
    </message>
    <message>
        <source>  … y %1 más</source>
        <translation>  … und %1 weitere</translation>
    </message>
    <message>
        <source>Extraer en una subcarpeta</source>
        <translation>In einen Unterordner entpacken</translation>
    </message>
    <message>
        <source>Mantener ambos</source>
        <translation>Beide behalten</translation>
    </message>
</context>
<context>
    <name>FileOps</name>
    <message>
        <source>No se pudo leer %1: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>No se pudo crear %1: %2</source>
        <translation>%1 konnte nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>No se pudo copiar %1: %2</source>
        <translation>%1 konnte nicht kopiert werden: %2</translation>
    </message>
    <message>
        <source>No se pudo copiar el enlace %1</source>
        <translation>Die Verknüpfung %1 konnte nicht kopiert werden</translation>
    </message>
    <message>
        <source>Sin permiso de lectura: %1</source>
        <translation>Keine Leseberechtigung: %1</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta %1</source>
        <translation>Der Ordner %1 konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Se omitió %1: no es un archivo común</source>
        <translation>%1 übersprungen: keine reguläre Datei</translation>
    </message>
    <message>
        <source>No se pudo eliminar %1</source>
        <translation>%1 konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Se conservó %1: cambió después de copiarse</source>
        <translation>%1 beibehalten: wurde nach dem Kopieren geändert</translation>
    </message>
    <message>
        <source>No se pudo restaurar %1 desde la papelera</source>
        <translation>%1 konnte nicht aus dem Papierkorb wiederhergestellt werden</translation>
    </message>
    <message>
        <source>Ya existe %1</source>
        <translation>%1 existiert bereits</translation>
    </message>
    <message>
        <source>%1 se copió a %2, pero el original no pudo eliminarse</source>
        <translation>%1 wurde nach %2 kopiert, aber das Original konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>No se pudo reemplazar %1: no se pudo enviar a la papelera</source>
        <translation>%1 konnte nicht ersetzt werden: Es ließ sich nicht in den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>No se pudieron cambiar los permisos de %1</source>
        <translation>Die Berechtigungen von %1 konnten nicht geändert werden</translation>
    </message>
    <message>
        <source>  … y %1 más</source>
        <translation>  … und %1 weitere</translation>
    </message>
    <message>
        <source>Un disco o un volumen montado no se puede eliminar ni mover:</source>
        <translation>Ein Laufwerk oder ein eingehängter Datenträger kann weder gelöscht noch verschoben werden:</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>Ya existe(n) %Ln elemento(s) con el mismo nombre en el destino:</source>
        <translation>
            <numerusform>Im Ziel existiert bereits %Ln Element mit demselben Namen:</numerusform>
            <numerusform>Im Ziel existieren bereits %Ln Elemente mit demselben Namen:</numerusform>
        </translation>
    </message>
    <message>
        <source>«Reemplazar» envía los existentes a la papelera.</source>
        <translation>„Ersetzen“ verschiebt die vorhandenen Elemente in den Papierkorb.</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Mantener ambos</source>
        <translation>Beide behalten</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Mover</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>La carpeta destino no existe: %1</source>
        <translation>Der Zielordner existiert nicht: %1</translation>
    </message>
    <message>
        <source>No existe: %1</source>
        <translation>Existiert nicht: %1</translation>
    </message>
    <message>
        <source>No se puede copiar ni mover la carpeta «%1» dentro de sí misma</source>
        <translation>Der Ordner „%1“ kann nicht in sich selbst kopiert oder verschoben werden</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Preparando…</source>
        <translation>Wird vorbereitet …</translation>
    </message>
    <message>
        <source>«%1» ya existe.
¿Reemplazarlo? El archivo actual se enviará a la papelera.</source>
        <translation>„%1“ existiert bereits.
Ersetzen? Die vorhandene Datei wird in den Papierkorb verschoben.</translation>
    </message>
    <message>
        <source>No se pudo enviar «%1» a la papelera; no se reemplazó.</source>
        <translation>„%1“ konnte nicht in den Papierkorb verschoben werden; nicht ersetzt.</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Löschen</translation>
    </message>
    <message numerus="yes">
        <source>No se pudo enviar a la papelera %Ln elemento(s):</source>
        <translation>
            <numerusform>%Ln Element konnte nicht in den Papierkorb verschoben werden:</numerusform>
            <numerusform>%Ln Elemente konnten nicht in den Papierkorb verschoben werden:</numerusform>
        </translation>
    </message>
    <message>
        <source>¿Eliminarlos definitivamente? Esta acción no se puede deshacer.</source>
        <translation>Endgültig löschen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Endgültig löschen</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente «%1»?</source>
        <translation>„%1“ endgültig löschen?</translation>
    </message>
    <message numerus="yes">
        <source>¿Eliminar definitivamente %Ln elemento(s)?</source>
        <translation>
            <numerusform>%Ln Element endgültig löschen?</numerusform>
            <numerusform>%Ln Elemente endgültig löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>No pasa por la papelera: esta acción no se puede deshacer.</source>
        <translation>Dies geht nicht über den Papierkorb und kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Öffnen</translation>
    </message>
    <message numerus="yes">
        <source>¿Abrir %Ln elementos a la vez?</source>
        <translation>
            <numerusform>%Ln Element auf einmal öffnen?</numerusform>
            <numerusform>%Ln Elemente auf einmal öffnen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… y %Ln error(es) más</source>
        <translation>
            <numerusform>… und %Ln weiterer Fehler</numerusform>
            <numerusform>… und %Ln weitere Fehler</numerusform>
        </translation>
    </message>
    <message>
        <source>La operación terminó con errores:</source>
        <translation>Der Vorgang wurde mit Fehlern beendet:</translation>
    </message>
    <message>
        <source>Trabajando…</source>
        <translation>Wird bearbeitet …</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Crear directorio</source>
        <translation>Ordner erstellen</translation>
    </message>
    <message>
        <source>Nombre de carpeta no válido: %1</source>
        <translation>Ungültiger Ordnername: %1</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta %1: %2</source>
        <translation>Der Ordner %1 konnte nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>No se eliminó la carpeta %1: ya no está vacía</source>
        <translation>Der Ordner %1 wurde nicht gelöscht: Er ist nicht mehr leer</translation>
    </message>
    <message>
        <source>Deshacer: crear directorio</source>
        <translation>Rückgängig: Ordner erstellen</translation>
    </message>
    <message>
        <source>Deshacer: crear archivo</source>
        <translation>Rückgängig: Datei erstellen</translation>
    </message>
    <message>
        <source>No se pudo enviar a la papelera: %1</source>
        <translation>Verschieben in den Papierkorb fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>No se pudo recuperar de la papelera: %1</source>
        <translation>Wiederherstellen aus dem Papierkorb fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Deshacer: eliminar</source>
        <translation>Rückgängig: Löschen</translation>
    </message>
    <message>
        <source>Deshacer: renombrar</source>
        <translation>Rückgängig: Umbenennen</translation>
    </message>
    <message>
        <source>Rehacer: mover</source>
        <translation>Wiederholen: Verschieben</translation>
    </message>
    <message>
        <source>Rehacer: copiar</source>
        <translation>Wiederholen: Kopieren</translation>
    </message>
    <message>
        <source>Deshacer: mover</source>
        <translation>Rückgängig: Verschieben</translation>
    </message>
    <message>
        <source>Deshacer: copiar</source>
        <translation>Rückgängig: Kopieren</translation>
    </message>
    <message>
        <source>ya existe un elemento con ese nombre</source>
        <translation>ein Element mit diesem Namen existiert bereits</translation>
    </message>
    <message>
        <source>No se pudo renombrar «%1» a «%2»: %3.</source>
        <translation>„%1“ konnte nicht in „%2“ umbenannt werden: %3.</translation>
    </message>
</context>
<context>
    <name>FilePanel</name>
    <message>
        <source>Cortar</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Nueva pestaña (Ctrl+T)</source>
        <translation>Neuer Tab (Strg+T)</translation>
    </message>
    <message>
        <source>Ruta…</source>
        <translation>Pfad …</translation>
    </message>
    <message>
        <source>Ir</source>
        <translation>Gehe zu</translation>
    </message>
    <message>
        <source>Mostrar/ocultar árbol de directorios</source>
        <translation>Ordnerbaum anzeigen/ausblenden</translation>
    </message>
    <message>
        <source>Deshacer</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Rehacer</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Detalles</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Íconos por fecha</source>
        <translation>Symbole nach Datum</translation>
    </message>
    <message>
        <source>Deshacer: </source>
        <translation>Rückgängig: </translation>
    </message>
    <message>
        <source>Rehacer: </source>
        <translation>Wiederholen: </translation>
    </message>
    <message>
        <source>Ruta</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>No existe la carpeta «%1».</source>
        <translation>Der Ordner „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>(vacío)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>Carpeta</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>¿Enviar a la papelera «%1»?</source>
        <translation>„%1“ in den Papierkorb verschieben?</translation>
    </message>
    <message numerus="yes">
        <source>¿Enviar a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>%Ln Element in den Papierkorb verschieben?</numerusform>
            <numerusform>%Ln Elemente in den Papierkorb verschieben?</numerusform>
        </translation>
    </message>
    <message>
        <source>Enviar a la papelera</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Sí</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Endgültig löschen</translation>
    </message>
    <message numerus="yes">
        <source>¿Eliminar definitivamente %Ln elemento(s)?</source>
        <translation>
            <numerusform>%Ln Element endgültig löschen?</numerusform>
            <numerusform>%Ln Elemente endgültig löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>No pasa por la papelera: esta acción no se puede deshacer.</source>
        <translation>Dies geht nicht über den Papierkorb und kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>eliminar</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>renombrar</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Abrir en nueva pestaña</source>
        <translation>In neuem Tab öffnen</translation>
    </message>
    <message>
        <source>Agregar a Accesos</source>
        <translation>Zu Orten hinzufügen</translation>
    </message>
    <message>
        <source>Abrir con</source>
        <translation>Öffnen mit</translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation>Pfad kopieren</translation>
    </message>
    <message>
        <source>Copiar nombre</source>
        <translation>Namen kopieren</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Umbenennen</translation>
    </message>
    <message numerus="yes">
        <source>Renombrar %Ln elementos…</source>
        <translation>
            <numerusform>%Ln Element umbenennen …</numerusform>
            <numerusform>%Ln Elemente umbenennen …</numerusform>
        </translation>
    </message>
    <message>
        <source>Convertir formato…</source>
        <translation>Format umwandeln …</translation>
    </message>
    <message>
        <source>Extraer aquí</source>
        <translation>Hier entpacken</translation>
    </message>
    <message>
        <source>Extraer en «%1»</source>
        <translation>Nach „%1“ entpacken</translation>
    </message>
    <message>
        <source>Extraer cada uno en su carpeta</source>
        <translation>Jedes in einen eigenen Ordner entpacken</translation>
    </message>
    <message>
        <source>Comprimir</source>
        <translation>Komprimieren</translation>
    </message>
    <message>
        <source>Enviar</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Por correo electrónico…</source>
        <translation>Per E-Mail …</translation>
    </message>
    <message>
        <source>No hay métodos disponibles</source>
        <translation>Keine Methoden verfügbar</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Abrir terminal aquí</source>
        <translation>Terminal hier öffnen</translation>
    </message>
    <message>
        <source>Abrir terminal como administrador</source>
        <translation>Terminal als Administrator öffnen</translation>
    </message>
    <message>
        <source>Crear nuevo</source>
        <translation>Neu erstellen</translation>
    </message>
    <message>
        <source>Carpeta…</source>
        <translation>Ordner …</translation>
    </message>
    <message>
        <source>Archivo de texto…</source>
        <translation>Textdatei …</translation>
    </message>
    <message>
        <source>Archivo vacío…</source>
        <translation>Leere Datei …</translation>
    </message>
    <message>
        <source>Desde una plantilla</source>
        <translation>Aus einer Vorlage</translation>
    </message>
    <message>
        <source>Pegar archivos</source>
        <translation>Dateien einfügen</translation>
    </message>
    <message>
        <source>Guardar portapapeles como…</source>
        <translation>Zwischenablage speichern unter …</translation>
    </message>
    <message>
        <source>Vista previa</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Propiedades de esta carpeta</source>
        <translation>Eigenschaften dieses Ordners</translation>
    </message>
    <message>
        <source>Analizar espacio…</source>
        <translation>Speicherbelegung analysieren …</translation>
    </message>
    <message>
        <source>Ver archivos ocultos en este panel</source>
        <translation>Versteckte Dateien in diesem Bereich anzeigen</translation>
    </message>
    <message>
        <source>Descargar…</source>
        <translation>Herunterladen …</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Copiar ruta remota</source>
        <translation>Entfernten Pfad kopieren</translation>
    </message>
    <message>
        <source>Subir archivos aquí…</source>
        <translation>Dateien hierher hochladen …</translation>
    </message>
    <message>
        <source>Subir una carpeta…</source>
        <translation>Ordner hochladen …</translation>
    </message>
    <message>
        <source>Listando %1…</source>
        <translation>%1 wird aufgelistet …</translation>
    </message>
    <message>
        <source>archivo</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>Nombre del archivo resultante:</source>
        <translation>Name des zu erstellenden Archivs:</translation>
    </message>
    <message>
        <source>Ya existe «%1». ¿Reemplazarlo?</source>
        <translation>„%1“ existiert bereits. Ersetzen?</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Comprimiendo %1…</source>
        <translation>%1 wird komprimiert …</translation>
    </message>
    <message>
        <source>comprimir</source>
        <translation>Komprimieren</translation>
    </message>
    <message>
        <source>Listo: %1</source>
        <translation>Fertig: %1</translation>
    </message>
    <message>
        <source>No se pudo crear el archivo comprimido:
%1</source>
        <translation>Das Archiv konnte nicht erstellt werden:
%1</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>crear la carpeta</source>
        <translation>Ordner erstellen</translation>
    </message>
    <message>
        <source>Nuevo archivo de texto</source>
        <translation>Neue Textdatei</translation>
    </message>
    <message>
        <source>nuevo.txt</source>
        <translation>neu.txt</translation>
    </message>
    <message>
        <source>Nuevo archivo vacío</source>
        <translation>Neue leere Datei</translation>
    </message>
    <message>
        <source>crear el archivo</source>
        <translation>Datei erstellen</translation>
    </message>
    <message>
        <source>«%1» ya existe.</source>
        <translation>„%1“ existiert bereits.</translation>
    </message>
    <message>
        <source>No se pudo crear «%1»: %2</source>
        <translation>„%1“ konnte nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>Convertir a %1</source>
        <translation>In %1 umwandeln</translation>
    </message>
    <message>
        <source>Nombre del archivo destino:</source>
        <translation>Name der Zieldatei:</translation>
    </message>
    <message>
        <source>Conversión</source>
        <translation>Umwandlung</translation>
    </message>
    <message>
        <source>El archivo destino es el mismo que el original.
Elija otro nombre para no perder el original.</source>
        <translation>Die Zieldatei ist dieselbe wie das Original.
Wählen Sie einen anderen Namen, damit das Original nicht verloren geht.</translation>
    </message>
    <message>
        <source>La carpeta «%1» no existe.</source>
        <translation>Der Ordner „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>«%1» no es un nombre válido.</source>
        <translation>„%1“ ist kein gültiger Name.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln elemento(s) — %1 sel., %2</source>
        <translation>
            <numerusform>%Ln Element – %1 ausgew., %2</numerusform>
            <numerusform>%Ln Elemente – %1 ausgew., %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Sin aplicaciones disponibles</source>
        <translation>Keine Anwendungen verfügbar</translation>
    </message>
    <message>
        <source>Otra aplicación…</source>
        <translation>Andere Anwendung …</translation>
    </message>
    <message>
        <source>Aplicación por defecto (xdg-open)</source>
        <translation>Standardanwendung (xdg-open)</translation>
    </message>
    <message>
        <source>No se encontró ningún emulador de terminal.</source>
        <translation>Es wurde kein Terminal-Emulator gefunden.</translation>
    </message>
    <message>
        <source>Con otra aplicación…</source>
        <translation>Mit anderer Anwendung …</translation>
    </message>
    <message>
        <source>Subiendo… %1 %</source>
        <translation>Wird hochgeladen … %1 %</translation>
    </message>
    <message>
        <source>Error SFTP: %1</source>
        <translation>SFTP-Fehler: %1</translation>
    </message>
    <message>
        <source>Error FTP: %1</source>
        <translation>FTP-Fehler: %1</translation>
    </message>
    <message>
        <source>Conectando con %1…</source>
        <translation>Verbindung zu %1 wird hergestellt …</translation>
    </message>
    <message>
        <source>Servidor SSH desconocido</source>
        <translation>Unbekannter SSH-Server</translation>
    </message>
    <message>
        <source>Es la primera vez que se conecta a %1, así que no se puede confirmar que sea el servidor correcto.</source>
        <translation>Dies ist die erste Verbindung zu %1, daher kann nicht bestätigt werden, dass es der richtige Server ist.</translation>
    </message>
    <message>
        <source>Huella de la clave %1:
%2

Compárela con la del servidor (allí: ssh-keygen -lf /etc/ssh/ssh_host_%3_key.pub). ¿Confiar en este servidor y recordar su clave?</source>
        <translation>Fingerabdruck des %1-Schlüssels:
%2

Vergleichen Sie ihn mit dem des Servers (dort: ssh-keygen -lf /etc/ssh/ssh_host_%3_key.pub). Diesem Server vertrauen und seinen Schlüssel speichern?</translation>
    </message>
    <message>
        <source>Frase de paso de la clave %1:</source>
        <translation>Passphrase des Schlüssels %1:</translation>
    </message>
    <message>
        <source>La frase de paso no era correcta.</source>
        <translation>Die Passphrase war nicht korrekt.</translation>
    </message>
    <message>
        <source>Clave SSH protegida</source>
        <translation>Geschützter SSH-Schlüssel</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Directorio</source>
        <translation>Ordner</translation>
    </message>
    <message numerus="yes">
        <source>%Ln ítem(s) — %1</source>
        <translation>
            <numerusform>%Ln Element – %1</numerusform>
            <numerusform>%Ln Elemente – %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Error al descargar: %1</source>
        <translation>Herunterladen fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>nombre no válido</source>
        <translation>ungültiger Name</translation>
    </message>
    <message>
        <source>Descargando %1…</source>
        <translation>%1 wird heruntergeladen …</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>«%1» es un programa o un lanzador: se abre como texto</source>
        <translation>„%1“ ist ein Programm oder ein Starter: Es wird als Text geöffnet</translation>
    </message>
    <message>
        <source>«%1» es un programa o un lanzador y no hay un editor de texto para abrirlo</source>
        <translation>„%1“ ist ein Programm oder ein Starter, und es gibt keinen Texteditor, um es zu öffnen</translation>
    </message>
    <message>
        <source>Guardar archivo remoto</source>
        <translation>Entfernte Datei speichern</translation>
    </message>
    <message>
        <source>Descarga completa: %1</source>
        <translation>Herunterladen abgeschlossen: %1</translation>
    </message>
    <message>
        <source>Ya existen en el servidor</source>
        <translation>Bereits auf dem Server</translation>
    </message>
    <message>
        <source>Estos archivos ya están en el servidor:
%1

¿Reemplazarlos?</source>
        <translation>Diese Dateien sind bereits auf dem Server:
%1

Ersetzen?</translation>
    </message>
    <message>
        <source>Omitirlos</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Subiendo…</source>
        <translation>Wird hochgeladen …</translation>
    </message>
    <message>
        <source>Subir archivos</source>
        <translation>Dateien hochladen</translation>
    </message>
    <message>
        <source>Subiendo %1 (%2 de %3)…</source>
        <translation>%1 wird hochgeladen (%2 von %3) …</translation>
    </message>
    <message>
        <source>No se pudieron subir:
%1</source>
        <translation>Hochladen fehlgeschlagen:
%1</translation>
    </message>
    <message numerus="yes">
        <source>Subida completa: %Ln archivo(s)</source>
        <translation>
            <numerusform>Hochladen abgeschlossen: %Ln Datei</numerusform>
            <numerusform>Hochladen abgeschlossen: %Ln Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>Nuevo nombre:</source>
        <translation>Neuer Name:</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Error al renombrar: %1</source>
        <translation>Umbenennen fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Subir a %1</source>
        <translation>Nach %1 hochladen</translation>
    </message>
    <message>
        <source>«%1» no es un nombre de archivo válido.</source>
        <translation>„%1“ ist kein gültiger Dateiname.</translation>
    </message>
    <message>
        <source>«%1» es la plantilla misma: elija otro nombre.</source>
        <translation>„%1“ ist die Vorlage selbst: Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Creando «%1»…</source>
        <translation>„%1“ wird erstellt …</translation>
    </message>
    <message>
        <source>No se pudo crear %1.</source>
        <translation>%1 konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>⚠  Modo ROOT activo  —  los cambios afectan al sistema  ⚠</source>
        <translation>⚠  ROOT-Modus aktiv  –  Änderungen wirken sich auf das System aus  ⚠</translation>
    </message>
    <message>
        <source>Desactivar</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Ejecutando como root: %1…</source>
        <translation>Wird als root ausgeführt: %1 …</translation>
    </message>
    <message>
        <source>Listo (root): %1</source>
        <translation>Fertig (root): %1</translation>
    </message>
    <message>
        <source>Cancelado: %1</source>
        <translation>Abgebrochen: %1</translation>
    </message>
    <message>
        <source>Falló (root): %1</source>
        <translation>Fehlgeschlagen (root): %1</translation>
    </message>
    <message>
        <source>Modo root</source>
        <translation>Root-Modus</translation>
    </message>
    <message>
        <source>No se pudo %1 como root:
%2</source>
        <translation>%1 als root ist fehlgeschlagen:
%2</translation>
    </message>
    <message>
        <source>El modo root no está disponible desde este panel.
Use &apos;Abrir terminal como administrador&apos; para operaciones elevadas.</source>
        <translation>Der Root-Modus ist in diesem Bereich nicht verfügbar.
Verwenden Sie „Terminal als Administrator öffnen“ für Vorgänge, die Administratorrechte benötigen.</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1»: %2.</source>
        <translation>„%1“ konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message numerus="yes">
        <source>… y %Ln carpeta(s) más</source>
        <translation>
            <numerusform>… und %Ln weiterer Ordner</numerusform>
            <numerusform>… und %Ln weitere Ordner</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FtpBackend</name>
    <message>
        <source>Buscando la dirección de %1…</source>
        <translation>Adresse von %1 wird ermittelt …</translation>
    </message>
    <message>
        <source>Abriendo la conexión TCP…</source>
        <translation>TCP-Verbindung wird geöffnet …</translation>
    </message>
    <message>
        <source>Conectando con %1:%2…</source>
        <translation>Verbindung zu %1:%2 wird hergestellt …</translation>
    </message>
    <message>
        <source>Conexión cerrada por el servidor</source>
        <translation>Verbindung vom Server geschlossen</translation>
    </message>
    <message>
        <source>Conexión establecida con %1:%2; se espera la bienvenida del servidor</source>
        <translation>Verbunden mit %1:%2; Begrüßung des Servers wird erwartet</translation>
    </message>
    <message>
        <source>El servidor envió una respuesta demasiado larga</source>
        <translation>Der Server hat eine zu lange Antwort gesendet</translation>
    </message>
    <message>
        <source>Error de conexión TCP</source>
        <translation>TCP-Verbindungsfehler</translation>
    </message>
    <message>
        <source>Tiempo de espera agotado</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <source>El usuario o la contraseña contienen saltos de línea o caracteres nulos</source>
        <translation>Benutzername oder Passwort enthält Zeilenumbrüche oder Nullzeichen</translation>
    </message>
    <message>
        <source>Bienvenida inesperada: %1</source>
        <translation>Unerwartete Begrüßung: %1</translation>
    </message>
    <message>
        <source>Error de usuario (%1): %2</source>
        <translation>Benutzerfehler (%1): %2</translation>
    </message>
    <message>
        <source>Acceso denegado (%1): %2</source>
        <translation>Zugriff verweigert (%1): %2</translation>
    </message>
    <message>
        <source>El servidor no acepta el modo binario (TYPE I): %1</source>
        <translation>Der Server akzeptiert den Binärmodus (TYPE I) nicht: %1</translation>
    </message>
    <message>
        <source>No se entendió la respuesta a EPSV: se usa PASV</source>
        <translation>Die Antwort auf EPSV wurde nicht verstanden: PASV wird verwendet</translation>
    </message>
    <message>
        <source>El servidor no admite EPSV: se usa PASV</source>
        <translation>Der Server unterstützt EPSV nicht: PASV wird verwendet</translation>
    </message>
    <message>
        <source>Error PASV (%1): %2</source>
        <translation>PASV-Fehler (%1): %2</translation>
    </message>
    <message>
        <source>Error PASV para subida (%1): %2</source>
        <translation>PASV-Fehler beim Hochladen (%1): %2</translation>
    </message>
    <message>
        <source>Error PASV para descarga (%1): %2</source>
        <translation>PASV-Fehler beim Herunterladen (%1): %2</translation>
    </message>
    <message>
        <source>Respuesta PASV inválida: %1</source>
        <translation>Ungültige PASV-Antwort: %1</translation>
    </message>
    <message>
        <source>Error MKD (%1): %2</source>
        <translation>MKD-Fehler (%1): %2</translation>
    </message>
    <message>
        <source>Error al eliminar (%1): %2</source>
        <translation>Fehler beim Löschen (%1): %2</translation>
    </message>
    <message>
        <source>Error RNFR (%1): %2</source>
        <translation>RNFR-Fehler (%1): %2</translation>
    </message>
    <message>
        <source>Error RNTO (%1): %2</source>
        <translation>RNTO-Fehler (%1): %2</translation>
    </message>
    <message>
        <source>Sesión iniciada como %1</source>
        <translation>Angemeldet als %1</translation>
    </message>
    <message>
        <source>El servidor cerró la conexión por inactividad (%1): se vuelve a conectar al usarla</source>
        <translation>Der Server hat die untätige Verbindung geschlossen (%1): Sie wird bei der nächsten Verwendung neu aufgebaut</translation>
    </message>
    <message>
        <source>El servidor había cerrado la conexión: se vuelve a conectar</source>
        <translation>Der Server hatte die Verbindung geschlossen: Verbindung wird neu aufgebaut</translation>
    </message>
    <message>
        <source>No hay conexión con el servidor</source>
        <translation>Keine Verbindung zum Server</translation>
    </message>
    <message>
        <source>La ruta contiene saltos de línea o caracteres nulos: %1</source>
        <translation>Der Pfad enthält Zeilenumbrüche oder Nullzeichen: %1</translation>
    </message>
    <message>
        <source>No se puede escribir: %1</source>
        <translation>Schreiben nicht möglich: %1</translation>
    </message>
    <message>
        <source>No se puede leer: %1</source>
        <translation>Lesen nicht möglich: %1</translation>
    </message>
    <message>
        <source>Conexión de datos con %1:%2</source>
        <translation>Datenverbindung zu %1:%2</translation>
    </message>
    <message>
        <source>Error de transferencia (%1): %2</source>
        <translation>Übertragungsfehler (%1): %2</translation>
    </message>
    <message>
        <source>No se pudo listar (%1): %2</source>
        <translation>Auflisten fehlgeschlagen (%1): %2</translation>
    </message>
    <message>
        <source>Error STOR (%1): %2</source>
        <translation>STOR-Fehler (%1): %2</translation>
    </message>
    <message>
        <source>Error RETR (%1): %2</source>
        <translation>RETR-Fehler (%1): %2</translation>
    </message>
    <message>
        <source>El listado de %1 es demasiado grande</source>
        <translation>Die Auflistung von %1 ist zu groß</translation>
    </message>
    <message>
        <source>No se pudo poner el archivo subido en su sitio (%1): %2</source>
        <translation>Die hochgeladene Datei konnte nicht an ihren Platz gebracht werden (%1): %2</translation>
    </message>
    <message>
        <source>El original quedó como %1.</source>
        <translation>Das Original liegt nun unter %1.</translation>
    </message>
    <message>
        <source>Listado de %1 recibido</source>
        <translation>Auflistung von %1 empfangen</translation>
    </message>
    <message>
        <source>La subida de %1 se interrumpió: el original quedó como %2</source>
        <translation>Das Hochladen von %1 wurde unterbrochen: Das Original blieb als %2 erhalten</translation>
    </message>
    <message>
        <source>La subida de %1 se interrumpió: su archivo parcial %2 quedó en el servidor</source>
        <translation>Das Hochladen von %1 wurde unterbrochen: Die Teildatei %2 blieb auf dem Server</translation>
    </message>
    <message>
        <source>Se borró el archivo parcial %1</source>
        <translation>Teildatei %1 gelöscht</translation>
    </message>
    <message>
        <source>No se pudo borrar el archivo parcial %1: %2</source>
        <translation>Die Teildatei %1 konnte nicht gelöscht werden: %2</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Ayuda</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>No se encontró nada.</source>
        <translation>Nichts gefunden.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln tema(s) encontrado(s).</source>
        <translation>
            <numerusform>%Ln Thema gefunden.</numerusform>
            <numerusform>%Ln Themen gefunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ayuda — Ombrelune Tessarine</source>
        <translation>Hilfe – Ombrelune Tessarine</translation>
    </message>
    <message>
        <source>Contenido</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Escriba para ir al término…</source>
        <translation>Tippen Sie, um zu einem Begriff zu springen …</translation>
    </message>
    <message>
        <source>Palabras o «frase entre comillas»</source>
        <translation>Wörter oder „Ausdruck in Anführungszeichen“</translation>
    </message>
    <message>
        <source>Buscar en todo el manual</source>
        <translation>Im gesamten Handbuch suchen</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>LayoutConfig</name>
    <message>
        <source>Un panel</source>
        <translation>Ein Bereich</translation>
    </message>
    <message>
        <source>Dos paneles (horizontal)</source>
        <translation>Zwei Bereiche (horizontal)</translation>
    </message>
    <message>
        <source>Dos paneles (vertical)</source>
        <translation>Zwei Bereiche (vertikal)</translation>
    </message>
    <message>
        <source>Tres paneles (derecha)</source>
        <translation>Drei Bereiche (rechts)</translation>
    </message>
    <message>
        <source>Tres paneles (izquierda)</source>
        <translation>Drei Bereiche (links)</translation>
    </message>
    <message>
        <source>Tres paneles (arriba)</source>
        <translation>Drei Bereiche (oben)</translation>
    </message>
    <message>
        <source>Tres paneles (abajo)</source>
        <translation>Drei Bereiche (unten)</translation>
    </message>
    <message>
        <source>Cuatro paneles (horizontal)</source>
        <translation>Vier Bereiche (horizontal)</translation>
    </message>
    <message>
        <source>Cuatro paneles (vertical)</source>
        <translation>Vier Bereiche (vertikal)</translation>
    </message>
    <message>
        <source>Cuatro paneles (grilla)</source>
        <translation>Vier Bereiche (Raster)</translation>
    </message>
    <message>
        <source>Cuatro paneles (ancho arriba)</source>
        <translation>Vier Bereiche (breit oben)</translation>
    </message>
    <message>
        <source>Cuatro paneles (ancho abajo)</source>
        <translation>Vier Bereiche (breit unten)</translation>
    </message>
    <message>
        <source>Cuatro paneles (ancho izquierda)</source>
        <translation>Vier Bereiche (breit links)</translation>
    </message>
    <message>
        <source>Cuatro paneles (ancho derecha)</source>
        <translation>Vier Bereiche (breit rechts)</translation>
    </message>
    <message>
        <source>Tres paneles (horizontal)</source>
        <translation>Drei Bereiche (horizontal)</translation>
    </message>
    <message>
        <source>Tres paneles (vertical)</source>
        <translation>Drei Bereiche (vertikal)</translation>
    </message>
    <message>
        <source>Cuatro paneles (dos columnas y derecha partida)</source>
        <translation>Vier Bereiche (zwei Spalten und rechts geteilt)</translation>
    </message>
    <message>
        <source>Cuatro paneles (izquierda partida y dos columnas)</source>
        <translation>Vier Bereiche (links geteilt und zwei Spalten)</translation>
    </message>
    <message>
        <source>Cuatro paneles (arriba partido y dos filas)</source>
        <translation>Vier Bereiche (oben geteilt und zwei Zeilen)</translation>
    </message>
    <message>
        <source>Cuatro paneles (dos filas y abajo partido)</source>
        <translation>Vier Bereiche (zwei Zeilen und unten geteilt)</translation>
    </message>
</context>
<context>
    <name>LayoutPickerWidget</name>
    <message>
        <source>1 panel</source>
        <translation>1 Bereich</translation>
    </message>
    <message>
        <source>2 paneles</source>
        <translation>2 Bereiche</translation>
    </message>
    <message>
        <source>3 paneles</source>
        <translation>3 Bereiche</translation>
    </message>
    <message>
        <source>4 paneles</source>
        <translation>4 Bereiche</translation>
    </message>
</context>
<context>
    <name>LocalBackend</name>
    <message>
        <source>Directorio no encontrado: %1</source>
        <translation>Ordner nicht gefunden: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Ombrelune Tessarine</source>
        <translation>Ombrelune Tessarine</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Esa conexión SSH ya está cerrada</source>
        <translation>Diese SSH-Verbindung ist bereits geschlossen</translation>
    </message>
    <message>
        <source>Copiar a…</source>
        <translation>Kopieren nach …</translation>
    </message>
    <message>
        <source>Mover a…</source>
        <translation>Verschieben nach …</translation>
    </message>
    <message>
        <source>Enviar a la papelera</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
    <message numerus="yes">
        <source>¿Enviar a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>%Ln Element in den Papierkorb verschieben?</numerusform>
            <numerusform>%Ln Elemente in den Papierkorb verschieben?</numerusform>
        </translation>
    </message>
    <message>
        <source>Sí</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>«%1» no es un nombre de carpeta válido.</source>
        <translation>„%1“ ist kein gültiger Ordnername.</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Hauptwerkzeugleiste</translation>
    </message>
    <message>
        <source>Paneles ▾</source>
        <translation>Bereiche ▾</translation>
    </message>
    <message>
        <source>Distribución de paneles</source>
        <translation>Anordnung der Bereiche</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edición</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Vista</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Herramientas</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Preferencias</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>A&amp;yuda</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Rehacer</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Enviar a la papelera</source>
        <translation>In den &amp;Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Eliminar de&amp;finitivamente</source>
        <translation>&amp;Endgültig löschen</translation>
    </message>
    <message>
        <source>Re&amp;nombrar</source>
        <translation>Umbe&amp;nennen</translation>
    </message>
    <message>
        <source>Nueva car&amp;peta</source>
        <translation>Neuer &amp;Ordner</translation>
    </message>
    <message>
        <source>Seleccionar &amp;todo</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>&amp;Invertir selección</source>
        <translation>Auswahl &amp;umkehren</translation>
    </message>
    <message>
        <source>&amp;Detalles</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>&amp;Lista</source>
        <translation>&amp;Liste</translation>
    </message>
    <message>
        <source>&amp;Íconos</source>
        <translation>&amp;Symbole</translation>
    </message>
    <message>
        <source>Íconos por &amp;fecha</source>
        <translation>Symbole nach Da&amp;tum</translation>
    </message>
    <message>
        <source>&amp;Vista previa</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>&amp;Buscar…</source>
        <translation>&amp;Suchen …</translation>
    </message>
    <message>
        <source>Renombrado por &amp;lotes…</source>
        <translation>Mehrere &amp;umbenennen …</translation>
    </message>
    <message>
        <source>&amp;Conectar FTP…</source>
        <translation>Mit &amp;FTP verbinden …</translation>
    </message>
    <message>
        <source>Eventos de la conexión FTP</source>
        <translation>Ereignisse der FTP-Verbindung</translation>
    </message>
    <message>
        <source>Servidores &amp;SSH…</source>
        <translation>SS&amp;H-Server …</translation>
    </message>
    <message>
        <source>&amp;Pegar como archivo…</source>
        <translation>Als Datei &amp;einfügen …</translation>
    </message>
    <message>
        <source>Con&amp;vertir archivos…</source>
        <translation>Dateien um&amp;wandeln …</translation>
    </message>
    <message>
        <source>Analizar espacio en &amp;disco…</source>
        <translation>Speicher&amp;belegung analysieren …</translation>
    </message>
    <message>
        <source>Mostrar archivos &amp;ocultos</source>
        <translation>&amp;Versteckte Dateien anzeigen</translation>
    </message>
    <message>
        <source>Modo &amp;nocturno</source>
        <translation>&amp;Dunkler Modus</translation>
    </message>
    <message>
        <source>&amp;Preferencias…</source>
        <translation>&amp;Einstellungen …</translation>
    </message>
    <message>
        <source>&amp;Ayuda…</source>
        <translation>&amp;Hilfe …</translation>
    </message>
    <message>
        <source>Árbol</source>
        <translation>Baum</translation>
    </message>
    <message>
        <source>Vista previa — Ombrelune Tessarine</source>
        <translation>Vorschau – Ombrelune Tessarine</translation>
    </message>
    <message>
        <source>Conexión remota FTP</source>
        <translation>Entfernte Verbindung (FTP)</translation>
    </message>
    <message>
        <source>Servidores SSH</source>
        <translation>SSH-Server</translation>
    </message>
    <message>
        <source>Acerca de Ombrelune Tessarine</source>
        <translation>Über Ombrelune Tessarine</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ombrelune Tessarine&lt;/b&gt; v%1&lt;br&gt;Administrador de archivos multi-panel</source>
        <translation>&lt;b&gt;Ombrelune Tessarine&lt;/b&gt; v%1&lt;br&gt;Dateimanager mit mehreren Bereichen</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>La carpeta original ya no existe; se muestra %1</source>
        <translation>Der ursprüngliche Ordner existiert nicht mehr; angezeigt wird %1</translation>
    </message>
    <message>
        <source>Operaciones en curso</source>
        <translation>Laufende Vorgänge</translation>
    </message>
    <message>
        <source>Hay copias o movimientos de archivos en curso.
Si los cancela, lo ya copiado queda en el destino.</source>
        <translation>Es werden gerade Dateien kopiert oder verschoben.
Wenn Sie abbrechen, bleibt das bereits Kopierte im Ziel.</translation>
    </message>
    <message>
        <source>Esperar y salir</source>
        <translation>Warten und beenden</translation>
    </message>
    <message>
        <source>Cancelarlas y salir</source>
        <translation>Abbrechen und beenden</translation>
    </message>
    <message>
        <source>No salir</source>
        <translation>Nicht beenden</translation>
    </message>
    <message>
        <source>Convertir archivos</source>
        <translation>Dateien umwandeln</translation>
    </message>
    <message>
        <source>Hay conversiones en curso.
¿Salir cuando terminen?</source>
        <translation>Es laufen noch Umwandlungen.
Beenden, sobald sie fertig sind?</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Esperando que terminen las operaciones de archivos…</source>
        <translation>Es wird auf das Ende der Dateivorgänge gewartet …</translation>
    </message>
    <message>
        <source>Esperando que terminen las conversiones…</source>
        <translation>Es wird auf das Ende der Umwandlungen gewartet …</translation>
    </message>
    <message>
        <source>Renombrado por lotes</source>
        <translation>Mehrere umbenennen</translation>
    </message>
    <message>
        <source>Seleccione al menos un archivo.</source>
        <translation>Wählen Sie mindestens eine Datei aus.</translation>
    </message>
    <message>
        <source>Portapapeles</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>El portapapeles no contiene contenido guardable como archivo.</source>
        <translation>Die Zwischenablage enthält nichts, was sich als Datei speichern lässt.</translation>
    </message>
    <message>
        <source>No existe: %1</source>
        <translation>Existiert nicht: %1</translation>
    </message>
    <message>
        <source>Ejecutar</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>¿Ejecutar «%1»?</source>
        <translation>„%1“ ausführen?</translation>
    </message>
    <message>
        <source>Convertir</source>
        <translation>Umwandeln</translation>
    </message>
    <message>
        <source>Seleccione archivos a convertir.</source>
        <translation>Wählen Sie die umzuwandelnden Dateien aus.</translation>
    </message>
    <message>
        <source>Formato no soportado.</source>
        <translation>Nicht unterstütztes Format.</translation>
    </message>
    <message>
        <source>Formato de salida:</source>
        <translation>Ausgabeformat:</translation>
    </message>
    <message>
        <source>Directorio de salida</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message numerus="yes">
        <source>%Ln archivo(s) de destino ya existen en la carpeta de salida.
«Reemplazar» los envía a la papelera.</source>
        <translation>
            <numerusform>%Ln Zieldatei existiert bereits im Ausgabeordner.
„Ersetzen“ verschiebt sie in den Papierkorb.</numerusform>
            <numerusform>%Ln Zieldateien existieren bereits im Ausgabeordner.
„Ersetzen“ verschiebt sie in den Papierkorb.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>No se pudo enviar a la papelera: %1</source>
        <translation>Verschieben in den Papierkorb fehlgeschlagen: %1</translation>
    </message>
    <message numerus="yes">
        <source>Se omitieron %Ln archivo(s) porque ya están en formato %1 en esa carpeta.</source>
        <translation>
            <numerusform>%Ln Datei wurde übersprungen, da sie in diesem Ordner bereits im Format %1 vorliegt.</numerusform>
            <numerusform>%Ln Dateien wurden übersprungen, da sie in diesem Ordner bereits im Format %1 vorliegen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Convirtiendo %Ln archivo(s)…</source>
        <translation>
            <numerusform>%Ln Datei wird umgewandelt …</numerusform>
            <numerusform>%Ln Dateien werden umgewandelt …</numerusform>
        </translation>
    </message>
    <message>
        <source>No se pudo convertir: %1</source>
        <translation>Umwandeln fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Convertidos: %1</source>
        <translation>Umgewandelt: %1</translation>
    </message>
    <message>
        <source>Conexión remota FTP/SFTP</source>
        <translation>Entfernte Verbindung (FTP/SFTP)</translation>
    </message>
    <message>
        <source>Remoto: %1@%2</source>
        <translation>Entfernt: %1@%2</translation>
    </message>
    <message>
        <source>Gestor de archivos predeterminado</source>
        <translation>Standard-Dateimanager</translation>
    </message>
    <message>
        <source>¿Quiere que Tessarine sea su gestor de archivos predeterminado?</source>
        <translation>Möchten Sie Tessarine als Ihren Standard-Dateimanager verwenden?</translation>
    </message>
    <message>
        <source>Las carpetas y las direcciones FTP, SFTP y SSH se abrirán con Tessarine. Puede cambiarlo cuando quiera en Preferencias, en la pestaña «Predeterminados».</source>
        <translation>Ordner sowie FTP-, SFTP- und SSH-Adressen werden dann mit Tessarine geöffnet. Sie können das jederzeit in den Einstellungen auf dem Reiter „Standardanwendungen“ ändern.</translation>
    </message>
    <message>
        <source>No volver a preguntar</source>
        <translation>Nicht mehr fragen</translation>
    </message>
    <message>
        <source>No se pudo completar el cambio.</source>
        <translation>Die Änderung konnte nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <source>Tessarine es ahora su gestor de archivos predeterminado.</source>
        <translation>Tessarine ist jetzt Ihr Standard-Dateimanager.</translation>
    </message>
    <message>
        <source>Windows no deja que un programa cambie por su cuenta quién abre las direcciones %1: eso sólo lo puede elegir usted, en la Configuración de Windows.</source>
        <translation>Windows erlaubt einem Programm nicht, selbst festzulegen, was %1-Adressen öffnet: Das können nur Sie in den Windows-Einstellungen wählen.</translation>
    </message>
    <message>
        <source>Al cerrar este aviso se abre esa página: elija Tessarine en cada una.</source>
        <translation>Wenn Sie diesen Hinweis schließen, öffnet sich diese Seite: Wählen Sie dort jeweils Tessarine.</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1»: %2.</source>
        <translation>„%1“ konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>Abrir en ventana aparte</source>
        <translation>In eigenem Fenster öffnen</translation>
    </message>
    <message>
        <source>¿Conectar con %1 por SSH?</source>
        <translation>Über SSH mit %1 verbinden?</translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Árbol de di&amp;rectorios</source>
        <translation>&amp;Ordnerbaum</translation>
    </message>
    <message>
        <source>Acerca &amp;de…</source>
        <translation>Ü&amp;ber …</translation>
    </message>
</context>
<context>
    <name>MasterPassword</name>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Contraseña maestra</source>
        <translation>Hauptpasswort</translation>
    </message>
    <message>
        <source>Ingrese la contraseña maestra para usar las contraseñas FTP guardadas.</source>
        <translation>Geben Sie das Hauptpasswort ein, um die gespeicherten FTP-Passwörter zu verwenden.</translation>
    </message>
    <message>
        <source>Desbloquear</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>La olvidé…</source>
        <translation>Vergessen …</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Olvidé la contraseña maestra</source>
        <translation>Hauptpasswort vergessen</translation>
    </message>
    <message>
        <source>Se borrarán todas las contraseñas guardadas de FTP y SSH (las conexiones y los servidores se conservan) y podrá crear una nueva contraseña maestra.

¿Continuar?</source>
        <translation>Alle gespeicherten FTP- und SSH-Passwörter werden gelöscht (die Verbindungen und Server bleiben erhalten), und Sie können ein neues Hauptpasswort festlegen.

Fortfahren?</translation>
    </message>
    <message>
        <source>Borrar y empezar de nuevo</source>
        <translation>Löschen und neu beginnen</translation>
    </message>
    <message>
        <source>Contraseña maestra incorrecta.</source>
        <translation>Falsches Hauptpasswort.</translation>
    </message>
    <message>
        <source>Crear contraseña maestra</source>
        <translation>Hauptpasswort festlegen</translation>
    </message>
    <message>
        <source>Las contraseñas FTP se guardan cifradas con una contraseña maestra.
Se le pedirá una vez por sesión, solo cuando haga falta.

Si la olvida, las contraseñas guardadas no se pueden recuperar
(las conexiones se conservan).</source>
        <translation>FTP-Passwörter werden mit einem Hauptpasswort verschlüsselt gespeichert.
Es wird einmal pro Sitzung abgefragt, nur wenn es benötigt wird.

Wenn Sie es vergessen, lassen sich die gespeicherten Passwörter nicht wiederherstellen
(die Verbindungen bleiben erhalten).</translation>
    </message>
    <message>
        <source>Contraseña maestra:</source>
        <translation>Hauptpasswort:</translation>
    </message>
    <message>
        <source>Repetir:</source>
        <translation>Wiederholen:</translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>Festlegen</translation>
    </message>
    <message>
        <source>La contraseña maestra debe tener al menos %1 caracteres.</source>
        <translation>Das Hauptpasswort muss mindestens %1 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Las contraseñas no coinciden.</source>
        <translation>Die Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>No se pudo crear la contraseña maestra.</source>
        <translation>Das Hauptpasswort konnte nicht festgelegt werden.</translation>
    </message>
</context>
<context>
    <name>NewDocuments</name>
    <message>
        <source>Documento de texto (.odt)</source>
        <translation>Textdokument (.odt)</translation>
    </message>
    <message>
        <source>Documento de Word (.docx)</source>
        <translation>Word-Dokument (.docx)</translation>
    </message>
    <message>
        <source>Documento de Word 97-2003 (.doc)</source>
        <translation>Word-97–2003-Dokument (.doc)</translation>
    </message>
    <message>
        <source>Texto enriquecido (.rtf)</source>
        <translation>Rich Text (.rtf)</translation>
    </message>
    <message>
        <source>Hoja de cálculo (.ods)</source>
        <translation>Tabellendokument (.ods)</translation>
    </message>
    <message>
        <source>Hoja de Excel (.xlsx)</source>
        <translation>Excel-Tabelle (.xlsx)</translation>
    </message>
    <message>
        <source>Hoja de Excel 97-2003 (.xls)</source>
        <translation>Excel-97–2003-Tabelle (.xls)</translation>
    </message>
    <message>
        <source>Presentación (.odp)</source>
        <translation>Präsentation (.odp)</translation>
    </message>
    <message>
        <source>Presentación de PowerPoint (.pptx)</source>
        <translation>PowerPoint-Präsentation (.pptx)</translation>
    </message>
    <message>
        <source>Presentación de PowerPoint 97-2003 (.ppt)</source>
        <translation>PowerPoint-97–2003-Präsentation (.ppt)</translation>
    </message>
    <message>
        <source>Dibujo vectorial (.svg)</source>
        <translation>Vektorgrafik (.svg)</translation>
    </message>
    <message>
        <source>Imagen (.png)</source>
        <translation>Bild (.png)</translation>
    </message>
    <message>
        <source>Documento nuevo</source>
        <translation>Neues Dokument</translation>
    </message>
    <message>
        <source>No se pudo crear %1.</source>
        <translation>%1 konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>LibreOffice no pudo crear %1.</source>
        <translation>LibreOffice konnte %1 nicht erstellen.</translation>
    </message>
</context>
<context>
    <name>PermissionsDialog</name>
    <message>
        <source>Permisos: %1</source>
        <translation>Berechtigungen: %1</translation>
    </message>
    <message>
        <source>Permisos</source>
        <translation>Berechtigungen</translation>
    </message>
    <message>
        <source>Leer</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Escribir</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Ejecutar</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Propietario</source>
        <translation>Eigentümer</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Octal:</source>
        <translation>Oktal:</translation>
    </message>
    <message>
        <source>Aplicar también a todo su contenido</source>
        <translation>Auch auf den gesamten Inhalt anwenden</translation>
    </message>
    <message>
        <source>Las carpetas internas conservan el permiso de acceso donde tengan lectura.
Los archivos solo quedan ejecutables si ya lo eran. Los enlaces simbólicos no se siguen.</source>
        <translation>Unterordner behalten das Recht zum Betreten, wo sie lesbar sind.
Dateien bleiben nur ausführbar, wenn sie es bereits waren. Symbolischen Verknüpfungen wird nicht gefolgt.</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PlacesSidebar</name>
    <message>
        <source>Accesos</source>
        <translation>Orte</translation>
    </message>
    <message>
        <source>Recientes</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Archivos y carpetas usados recientemente</source>
        <translation>Zuletzt verwendete Dateien und Ordner</translation>
    </message>
    <message>
        <source>Papelera</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>Lo que se envió a la papelera: restaurarlo o eliminarlo definitivamente</source>
        <translation>Was in den Papierkorb verschoben wurde: wiederherstellen oder endgültig löschen</translation>
    </message>
    <message>
        <source>Escritorio</source>
        <translation>Schreibtisch</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Descargas</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Música</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Imágenes</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Agregar a Accesos</source>
        <translation>Zu Orten hinzufügen</translation>
    </message>
    <message>
        <source>Nombre del lugar:</source>
        <translation>Name des Ortes:</translation>
    </message>
    <message>
        <source>Servidores SSH</source>
        <translation>SSH-Server</translation>
    </message>
    <message>
        <source>Conectar a %1</source>
        <translation>Mit %1 verbinden</translation>
    </message>
    <message>
        <source>Dispositivos</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>%1 — subvolumen btrfs</source>
        <translation>%1 – btrfs-Subvolume</translation>
    </message>
    <message>
        <source>%1 (no montado)</source>
        <translation>%1 (nicht eingehängt)</translation>
    </message>
    <message>
        <source>No montado — %1 (%2)</source>
        <translation>Nicht eingehängt – %1 (%2)</translation>
    </message>
    <message>
        <source>No montado — %1, %2, %3</source>
        <translation>Nicht eingehängt – %1, %2, %3</translation>
    </message>
    <message>
        <source>Agregar «%1» a Accesos</source>
        <translation>„%1“ zu Orten hinzufügen</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Quitar de Accesos</source>
        <translation>Aus Orten entfernen</translation>
    </message>
    <message>
        <source>Desmontar</source>
        <translation>Aushängen</translation>
    </message>
    <message>
        <source>Expulsar disco</source>
        <translation>Datenträger auswerfen</translation>
    </message>
    <message>
        <source>Montar</source>
        <translation>Einhängen</translation>
    </message>
    <message>
        <source>Actualizar dispositivos</source>
        <translation>Geräte aktualisieren</translation>
    </message>
    <message>
        <source>No se pudo desmontar «%1»:
%2</source>
        <translation>„%1“ konnte nicht ausgehängt werden:
%2</translation>
    </message>
    <message>
        <source>Expulsar</source>
        <translation>Auswerfen</translation>
    </message>
    <message>
        <source>No se pudo expulsar «%1»:
%2</source>
        <translation>„%1“ konnte nicht ausgeworfen werden:
%2</translation>
    </message>
    <message>
        <source>No se pudo montar «%1»:
%2</source>
        <translation>„%1“ konnte nicht eingehängt werden:
%2</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PrefsDialog</name>
    <message>
        <source>Abrir carpetas y unidades (gestor de archivos)</source>
        <translation>Ordner und Laufwerke öffnen (Dateimanager)</translation>
    </message>
    <message>
        <source>Buscar archivos en carpetas y unidades</source>
        <translation>Dateien in Ordnern und Laufwerken suchen</translation>
    </message>
    <message>
        <source>Direcciones FTP (ftp://)</source>
        <translation>FTP-Adressen (ftp://)</translation>
    </message>
    <message>
        <source>Direcciones SFTP (sftp://)</source>
        <translation>SFTP-Adressen (sftp://)</translation>
    </message>
    <message>
        <source>Conexiones SSH (ssh://)</source>
        <translation>SSH-Verbindungen (ssh://)</translation>
    </message>
    <message>
        <source>Preferencias</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>Modo nocturno</source>
        <translation>Dunkler Modus</translation>
    </message>
    <message>
        <source>Archivos</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Mostrar archivos ocultos (Ctrl+H)</source>
        <translation>Versteckte Dateien anzeigen (Strg+H)</translation>
    </message>
    <message>
        <source>Idioma de la interfaz</source>
        <translation>Sprache der Benutzeroberfläche</translation>
    </message>
    <message>
        <source>Vista</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Modo de vista inicial</source>
        <translation>Ansicht beim Start</translation>
    </message>
    <message>
        <source>Detalles (lista con columnas)</source>
        <translation>Details (Liste mit Spalten)</translation>
    </message>
    <message>
        <source>Lista compacta</source>
        <translation>Kompakte Liste</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Íconos agrupados por fecha</source>
        <translation>Symbole nach Datum gruppiert</translation>
    </message>
    <message>
        <source>Tamaño de íconos</source>
        <translation>Symbolgröße</translation>
    </message>
    <message>
        <source>Ratón</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Abrir archivos y carpetas</source>
        <translation>Dateien und Ordner öffnen</translation>
    </message>
    <message>
        <source>Con doble clic  (recomendado)</source>
        <translation>Mit Doppelklick  (empfohlen)</translation>
    </message>
    <message>
        <source>Con un solo clic</source>
        <translation>Mit einfachem Klick</translation>
    </message>
    <message>
        <source>&lt;i&gt;El clic simple abre el archivo o carpeta de inmediato.
El doble clic permite seleccionar sin abrir.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Ein einfacher Klick öffnet die Datei oder den Ordner sofort.
Ein Doppelklick erlaubt das Auswählen, ohne zu öffnen.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Predeterminados</source>
        <translation>Standardanwendungen</translation>
    </message>
    <message>
        <source>Usar Tessarine como programa predeterminado para</source>
        <translation>Tessarine als Standardprogramm verwenden für</translation>
    </message>
    <message>
        <source>Carpetas que piden otros programas</source>
        <translation>Ordner, die andere Programme anfordern</translation>
    </message>
    <message>
        <source>En una pestaña nueva de la ventana abierta (recomendado)</source>
        <translation>In einem neuen Tab des geöffneten Fensters (empfohlen)</translation>
    </message>
    <message>
        <source>En una ventana nueva</source>
        <translation>In einem neuen Fenster</translation>
    </message>
    <message>
        <source>Al abrir, preguntar si Tessarine no es el gestor de archivos predeterminado</source>
        <translation>Beim Start fragen, wenn Tessarine nicht der Standard-Dateimanager ist</translation>
    </message>
    <message>
        <source>Ahora: %1</source>
        <translation>Derzeit: %1</translation>
    </message>
    <message>
        <source>No se pudo completar el cambio.</source>
        <translation>Die Änderung konnte nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Windows no deja que un programa cambie por su cuenta quién abre las direcciones %1: eso sólo lo puede elegir usted, en la Configuración de Windows.</source>
        <translation>Windows erlaubt einem Programm nicht, selbst festzulegen, was %1-Adressen öffnet: Das können nur Sie in den Windows-Einstellungen wählen.</translation>
    </message>
    <message>
        <source>Al cerrar este aviso se abre esa página: elija Tessarine en cada una.</source>
        <translation>Wenn Sie diesen Hinweis schließen, öffnet sich diese Seite: Wählen Sie dort jeweils Tessarine.</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Vista previa — Ombrelune Tessarine</source>
        <translation>Vorschau – Ombrelune Tessarine</translation>
    </message>
    <message>
        <source>(ningún archivo)</source>
        <translation>(keine Datei)</translation>
    </message>
    <message>
        <source>Vista previa — %1</source>
        <translation>Vorschau – %1</translation>
    </message>
    <message>
        <source>Reducir (Ctrl+−)</source>
        <translation>Verkleinern (Strg+−)</translation>
    </message>
    <message>
        <source>Ajustar (Ctrl+0)</source>
        <translation>Einpassen (Strg+0)</translation>
    </message>
    <message>
        <source>Ampliar (Ctrl++)</source>
        <translation>Vergrößern (Strg++)</translation>
    </message>
    <message>
        <source>Copiar al portapapeles (Ctrl+Shift+C)</source>
        <translation>In die Zwischenablage kopieren (Strg+Umschalt+C)</translation>
    </message>
    <message>
        <source>Anterior (Shift+Enter)</source>
        <translation>Vorheriger Treffer (Umschalt+Eingabe)</translation>
    </message>
    <message>
        <source>Siguiente (Enter)</source>
        <translation>Nächster Treffer (Eingabe)</translation>
    </message>
    <message>
        <source>Buscar en el documento… (Ctrl+F)</source>
        <translation>Im Dokument suchen … (Strg+F)</translation>
    </message>
    <message>
        <source>Seleccione un archivo para verlo aquí</source>
        <translation>Wählen Sie eine Datei aus, um sie hier anzuzeigen</translation>
    </message>
    <message>
        <source>Tipo: %1

Sin vista previa para este formato.</source>
        <translation>Typ: %1

Keine Vorschau für dieses Format.</translation>
    </message>
    <message>
        <source>Cargando vista previa…</source>
        <translation>Vorschau wird geladen …</translation>
    </message>
    <message>
        <source>No se pudo decodificar la imagen.
(%1)</source>
        <translation>Das Bild konnte nicht dekodiert werden.
(%1)</translation>
    </message>
    <message>
        <source>Cargando PDF…</source>
        <translation>PDF wird geladen …</translation>
    </message>
    <message>
        <source>El PDF está protegido con contraseña.</source>
        <translation>Das PDF ist passwortgeschützt.</translation>
    </message>
    <message>
        <source>El PDF usa un cifrado que no se puede abrir.</source>
        <translation>Das PDF verwendet eine Verschlüsselung, die nicht geöffnet werden kann.</translation>
    </message>
    <message>
        <source>El PDF no tiene páginas.</source>
        <translation>Das PDF hat keine Seiten.</translation>
    </message>
    <message>
        <source>El archivo no es un PDF válido.</source>
        <translation>Die Datei ist kein gültiges PDF.</translation>
    </message>
    <message>
        <source>No se pudo leer el texto de este PDF.
(Puede ser un documento escaneado o usar una codificación especial.)</source>
        <translation>Der Text dieses PDF konnte nicht gelesen werden.
(Vielleicht ist es ein eingescanntes Dokument oder verwendet eine besondere Kodierung.)</translation>
    </message>
    <message>
        <source>No se pudo abrir el archivo PDF.</source>
        <translation>Die PDF-Datei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>%1 — primeras %2 de %3 páginas</source>
        <translation>%1 – erste %2 von %3 Seiten</translation>
    </message>
    <message>
        <source>Archivo de Visio binario (.vsd).
Vista previa no disponible para el formato binario heredado.
Guarde como .vsdx para obtener vista previa.</source>
        <translation>Binäre Visio-Datei (.vsd).
Für das alte Binärformat ist keine Vorschau verfügbar.
Speichern Sie sie als .vsdx, um eine Vorschau zu erhalten.</translation>
    </message>
    <message>
        <source>No se pudo abrir el archivo.</source>
        <translation>Die Datei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>No se pudo leer el documento DOCX.</source>
        <translation>Das DOCX-Dokument konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>No se pudo leer el documento ODF.</source>
        <translation>Das ODF-Dokument konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>El documento DOCX no contiene texto extraíble.</source>
        <translation>Das DOCX-Dokument enthält keinen extrahierbaren Text.</translation>
    </message>
    <message>
        <source>El documento ODF no contiene texto extraíble.</source>
        <translation>Das ODF-Dokument enthält keinen extrahierbaren Text.</translation>
    </message>
    <message>
        <source>No se pudo abrir el archivo RTF.</source>
        <translation>Die RTF-Datei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>El archivo RTF no contiene texto extraíble.</source>
        <translation>Die RTF-Datei enthält keinen extrahierbaren Text.</translation>
    </message>
    <message>
        <source>No se pudo extraer contenido del archivo XLSX.</source>
        <translation>Aus der XLSX-Datei konnte kein Inhalt extrahiert werden.</translation>
    </message>
    <message>
        <source>No se pudo leer el archivo PPTX.
(El archivo puede estar dañado o no es un PPTX válido.)</source>
        <translation>Die PPTX-Datei konnte nicht gelesen werden.
(Die Datei ist möglicherweise beschädigt oder kein gültiges PPTX.)</translation>
    </message>
    <message>
        <source>Archivo PPTX sin diapositivas legibles.</source>
        <translation>PPTX-Datei ohne lesbare Folien.</translation>
    </message>
    <message>
        <source>%1 — primeras %2 de %3 diapositivas</source>
        <translation>%1 – erste %2 von %3 Folien</translation>
    </message>
    <message>
        <source>Archivo VSDX sin páginas legibles.</source>
        <translation>VSDX-Datei ohne lesbare Seiten.</translation>
    </message>
    <message>
        <source>El archivo VSDX no contiene texto extraíble.</source>
        <translation>Die VSDX-Datei enthält keinen extrahierbaren Text.</translation>
    </message>
    <message>
        <source>El formato .xls binario heredado no tiene vista previa nativa.
Guarde el archivo como .xlsx para obtener vista previa.

O instale catdoc:
%1</source>
        <translation>Für das alte binäre .xls-Format gibt es keine eigene Vorschau.
Speichern Sie die Datei als .xlsx, um eine Vorschau zu erhalten.

Oder installieren Sie catdoc:
%1</translation>
    </message>
    <message>
        <source>El formato .ppt binario heredado no tiene vista previa visual.
Convierta a .pptx para obtener vista previa completa.

O instale catdoc:
%1</source>
        <translation>Für das alte binäre .ppt-Format gibt es keine grafische Vorschau.
Wandeln Sie sie in .pptx um, um eine vollständige Vorschau zu erhalten.

Oder installieren Sie catdoc:
%1</translation>
    </message>
    <message>
        <source>El formato .doc binario heredado no tiene vista previa nativa.
Guarde el documento como .docx para obtener vista previa.

O instale catdoc:
%1</source>
        <translation>Für das alte binäre .doc-Format gibt es keine eigene Vorschau.
Speichern Sie das Dokument als .docx, um eine Vorschau zu erhalten.

Oder installieren Sie catdoc:
%1</translation>
    </message>
    <message>
        <source>Nombre:     %1
Tipo:       %2 (%3)
Tamaño:     %4
Modificado: %5</source>
        <translation>Name:       %1
Typ:        %2 (%3)
Größe:      %4
Geändert:   %5</translation>
    </message>
    <message>
        <source>El archivo ZIP está vacío o no se pudo leer.</source>
        <translation>Die ZIP-Datei ist leer oder konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Archivo: %1
Tamaño: %2
Tipo: %3

(La lista de contenidos de este formato
no está disponible sin herramientas del sistema.)</source>
        <translation>Archiv: %1
Größe: %2
Typ: %3

(Die Inhaltsliste dieses Formats ist
ohne Systemwerkzeuge nicht verfügbar.)</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>Propiedades — %1</source>
        <translation>Eigenschaften – %1</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Analizar espacio…</source>
        <translation>Speicherbelegung analysieren …</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ruta:</source>
        <translation>Pfad:</translation>
    </message>
    <message>
        <source>Disco o volumen montado</source>
        <translation>Laufwerk oder eingehängter Datenträger</translation>
    </message>
    <message>
        <source>Carpeta</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Archivo</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Archivo %1</source>
        <translation>%1-Datei</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Contando…</source>
        <translation>Wird gezählt …</translation>
    </message>
    <message>
        <source>Tamaño:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>En disco:</source>
        <translation>Auf dem Datenträger:</translation>
    </message>
    <message>
        <source>Contenido:</source>
        <translation>Inhalt:</translation>
    </message>
    <message>
        <source>Creado:</source>
        <translation>Erstellt:</translation>
    </message>
    <message>
        <source>Modificado:</source>
        <translation>Geändert:</translation>
    </message>
    <message>
        <source>Último acceso:</source>
        <translation>Letzter Zugriff:</translation>
    </message>
    <message>
        <source>Disco</source>
        <translation>Datenträger</translation>
    </message>
    <message>
        <source>Sistema de archivos:</source>
        <translation>Dateisystem:</translation>
    </message>
    <message>
        <source>Capacidad:</source>
        <translation>Kapazität:</translation>
    </message>
    <message>
        <source>Ocupado:</source>
        <translation>Belegt:</translation>
    </message>
    <message>
        <source>Libre:</source>
        <translation>Frei:</translation>
    </message>
    <message>
        <source>Lugar que el sistema de archivos se guarda para sí: no está ocupado por archivos ni disponible para el usuario.</source>
        <translation>Platz, den das Dateisystem für sich selbst zurückhält: weder von Dateien belegt noch für den Benutzer verfügbar.</translation>
    </message>
    <message>
        <source>Reservado:</source>
        <translation>Reserviert:</translation>
    </message>
    <message>
        <source>Lo que ocupan en el disco los archivos que hay acá, sumados uno por uno. Puede diferir de «Ocupado»: el sistema de archivos guarda además sus propios datos, y en btrfs los subvolúmenes y las instantáneas comparten el mismo disco.</source>
        <translation>Was die Dateien hier auf dem Datenträger belegen, einzeln zusammengezählt. Kann von „Belegt“ abweichen: Das Dateisystem speichert zusätzlich eigene Daten, und unter btrfs teilen sich Subvolumes und Schnappschüsse denselben Datenträger.</translation>
    </message>
    <message>
        <source>Contado archivo por archivo:</source>
        <translation>Dateiweise gezählt:</translation>
    </message>
    <message>
        <source>Clic en la torta o en la barra para ver qué ocupa el lugar</source>
        <translation>Klicken Sie auf das Torten- oder Balkendiagramm, um zu sehen, was den Platz belegt</translation>
    </message>
    <message>
        <source>subvolumen %1</source>
        <translation>Subvolume %1</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Ocupado y libre son de todo el disco, que este subvolumen comparte con %1. Lo contado es sólo lo de acá.</source>
        <translation>Belegt und frei beziehen sich auf den gesamten Datenträger, den dieses Subvolume mit %1 teilt. Gezählt wurde nur, was hier liegt.</translation>
    </message>
    <message>
        <source>Contando… %1 hasta ahora</source>
        <translation>Wird gezählt … bisher %1</translation>
    </message>
    <message>
        <source>%1 elementos hasta ahora</source>
        <translation>Bisher %1 Elemente</translation>
    </message>
    <message>
        <source>No se pudo leer: falta permiso</source>
        <translation>Konnte nicht gelesen werden: fehlende Berechtigung</translation>
    </message>
    <message>
        <source>1 archivo</source>
        <translation>1 Datei</translation>
    </message>
    <message>
        <source>%1 archivos</source>
        <translation>%1 Dateien</translation>
    </message>
    <message>
        <source>1 carpeta</source>
        <translation>1 Ordner</translation>
    </message>
    <message>
        <source>%1 carpetas</source>
        <translation>%1 Ordner</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Una carpeta no se pudo leer: lo que hay en ella no está sumado.</source>
        <translation>Ein Ordner konnte nicht gelesen werden: Sein Inhalt ist nicht mitgezählt.</translation>
    </message>
    <message>
        <source>%1 carpetas no se pudieron leer: lo que hay en ellas no está sumado.</source>
        <translation>%1 Ordner konnten nicht gelesen werden: Ihr Inhalt ist nicht mitgezählt.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Änderungsdatum</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Gráfico vectorial SVG</source>
        <translation>SVG-Vektorgrafik</translation>
    </message>
    <message>
        <source>Imagen raster%1</source>
        <translation>Rastergrafik%1</translation>
    </message>
    <message>
        <source>Texto enriquecido (RTF)</source>
        <translation>Rich Text (RTF)</translation>
    </message>
    <message>
        <source>Texto HTML</source>
        <translation>HTML-Text</translation>
    </message>
    <message>
        <source>Tabla / hoja de cálculo (TSV)</source>
        <translation>Tabelle (TSV)</translation>
    </message>
    <message>
        <source>Tabla / hoja de cálculo (CSV)</source>
        <translation>Tabelle (CSV)</translation>
    </message>
    <message>
        <source>Código fuente</source>
        <translation>Quelltext</translation>
    </message>
    <message>
        <source>Texto plano (%1 caracteres)</source>
        <translation>Reiner Text (%1 Zeichen)</translation>
    </message>
    <message>
        <source>Lista de archivos copiados</source>
        <translation>Liste kopierter Dateien</translation>
    </message>
    <message>
        <source>Datos binarios (%1)</source>
        <translation>Binärdaten (%1)</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alle speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja, &amp;alle</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ein, keine</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Voreinstellungen</translation>
    </message>
</context>
<context>
    <name>QUndoStack</name>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
</context>
<context>
    <name>RemoteBackend</name>
    <message>
        <source>Cancelado</source>
        <translation>Abgebrochen</translation>
    </message>
    <message numerus="yes">
        <source>Se omitieron %Ln entrada(s) con nombres no válidos (con «/» o un carácter nulo)</source>
        <translation>
            <numerusform>%Ln Eintrag mit ungültigem Namen (mit „/“ oder einem Nullzeichen) ausgelassen</numerusform>
            <numerusform>%Ln Einträge mit ungültigen Namen (mit „/“ oder einem Nullzeichen) ausgelassen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 en %2: %3</source>
        <translation>%1 in %2: %3</translation>
    </message>
</context>
<context>
    <name>RemoteChain</name>
    <message>
        <source>La conexión de origen ya está cerrada</source>
        <translation>Die Quellverbindung ist bereits geschlossen</translation>
    </message>
    <message>
        <source>La conexión de destino ya está cerrada</source>
        <translation>Die Zielverbindung ist bereits geschlossen</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta temporal %1</source>
        <translation>Der temporäre Ordner %1 konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>%1: nombre no válido</source>
        <translation>%1: ungültiger Name</translation>
    </message>
    <message>
        <source>No hay espacio suficiente en %1: hacen falta %2 y hay %3</source>
        <translation>Nicht genug Platz auf %1: %2 benötigt, %3 verfügbar</translation>
    </message>
    <message>
        <source>%1: queda fuera de la carpeta de destino</source>
        <translation>%1: liegt außerhalb des Zielordners</translation>
    </message>
    <message>
        <source>Cancelado</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>no hay un nombre libre</source>
        <translation>kein freier Name</translation>
    </message>
    <message>
        <source>Preparando la copia…</source>
        <translation>Kopieren wird vorbereitet …</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copiando %1 (%2 de %3)…</source>
        <translation>%1 wird kopiert (%2 von %3) …</translation>
    </message>
    <message>
        <source>No se pudieron copiar:
%1</source>
        <translation>Kopieren fehlgeschlagen:
%1</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>RenameDialog</name>
    <message>
        <source>Renombrar</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Nuevo nombre:</source>
        <translation>Neuer Name:</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Le está quitando la extensión «%1». El sistema puede dejar de saber con qué programa abrirlo.</source>
        <translation>Sie entfernen die Erweiterung „%1“. Das System weiß dann möglicherweise nicht mehr, mit welchem Programm die Datei geöffnet wird.</translation>
    </message>
    <message>
        <source>Le está agregando la extensión «%1», y el archivo no cambia de contenido por eso.</source>
        <translation>Sie fügen die Erweiterung „%1“ hinzu; der Inhalt der Datei ändert sich dadurch nicht.</translation>
    </message>
    <message>
        <source>Está cambiando la extensión de «%1» a «%2». El contenido del archivo no cambia, y puede dejar de abrirse con el programa que le corresponde.</source>
        <translation>Sie ändern die Erweiterung von „%1“ in „%2“. Der Inhalt der Datei ändert sich nicht, und sie lässt sich möglicherweise nicht mehr mit dem zugehörigen Programm öffnen.</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>La carpeta de búsqueda no existe: %1</source>
        <translation>Der Suchordner existiert nicht: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el nombre: %1</source>
        <translation>Ungültiger regulärer Ausdruck im Namen: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el contenido: %1</source>
        <translation>Ungültiger regulärer Ausdruck im Inhalt: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en los metadatos: %1</source>
        <translation>Ungültiger regulärer Ausdruck in den Metadaten: %1</translation>
    </message>
    <message>
        <source>Lista de extensiones inválida: %1</source>
        <translation>Ungültige Liste von Erweiterungen: %1</translation>
    </message>
    <message>
        <source>El tamaño mínimo es mayor que el máximo.</source>
        <translation>Die Mindestgröße ist größer als die Höchstgröße.</translation>
    </message>
    <message>
        <source>La fecha inicial es posterior a la final.</source>
        <translation>Das Anfangsdatum liegt nach dem Enddatum.</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Buscar archivos</source>
        <translation>Dateien suchen</translation>
    </message>
    <message>
        <source>Criterios de búsqueda</source>
        <translation>Suchkriterien</translation>
    </message>
    <message>
        <source>Nombre (comodines):</source>
        <translation>Name (Platzhalter):</translation>
    </message>
    <message>
        <source>Extensiones:</source>
        <translation>Erweiterungen:</translation>
    </message>
    <message>
        <source>Contenido:</source>
        <translation>Inhalt:</translation>
    </message>
    <message>
        <source>Metadatos:</source>
        <translation>Metadaten:</translation>
    </message>
    <message>
        <source>Directorio:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Tamaño:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Modificado:</source>
        <translation>Geändert:</translation>
    </message>
    <message>
        <source>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</source>
        <translation>*.cpp;*.h  /  bild_?.jpg  /  *.{jpg,png}</translation>
    </message>
    <message>
        <source>Una o varias extensiones separadas por comas, con comodines si hace falta. Se suman al filtro del nombre.</source>
        <translation>Eine oder mehrere durch Kommas getrennte Erweiterungen, bei Bedarf mit Platzhaltern. Sie ergänzen den Namensfilter.</translation>
    </message>
    <message>
        <source>Texto dentro del archivo...</source>
        <translation>Text in der Datei …</translation>
    </message>
    <message>
        <source>Autor, título, cámara, artista...</source>
        <translation>Autor, Titel, Kamera, Interpret …</translation>
    </message>
    <message>
        <source>Busca en lo que el archivo dice de sí mismo: autor y título de documentos y PDF, cámara y fecha de las fotos, artista y álbum de la música. No distingue mayúsculas.</source>
        <translation>Durchsucht, was die Datei über sich selbst angibt: Autor und Titel von Dokumenten und PDFs, Kamera und Datum von Fotos, Interpret und Album von Musik. Groß- und Kleinschreibung wird nicht beachtet.</translation>
    </message>
    <message>
        <source>sin límite</source>
        <translation>unbegrenzt</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>entre</source>
        <translation>zwischen</translation>
    </message>
    <message>
        <source>Buscar en subcarpetas</source>
        <translation>In Unterordnern suchen</translation>
    </message>
    <message>
        <source>Incluir archivos ocultos</source>
        <translation>Versteckte Dateien einbeziehen</translation>
    </message>
    <message>
        <source>Incluir carpetas</source>
        <translation>Ordner einbeziehen</translation>
    </message>
    <message>
        <source>También muestra las carpetas cuyo nombre coincida. No se aplica al buscar por contenido, tamaño, extensión o metadatos.</source>
        <translation>Zeigt auch Ordner an, deren Name passt. Gilt nicht bei der Suche nach Inhalt, Größe, Erweiterung oder Metadaten.</translation>
    </message>
    <message>
        <source>Usar expresión regular (nombre, contenido y metadatos)</source>
        <translation>Reguläre Ausdrücke verwenden (Name, Inhalt und Metadaten)</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>…</source>
        <translation>…</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Ruta</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>El tamaño debe ser un número entero de bytes: %1</source>
        <translation>Die Größe muss eine ganze Zahl von Bytes sein: %1</translation>
    </message>
    <message>
        <source>Buscando...</source>
        <translation>Suche läuft …</translation>
    </message>
    <message numerus="yes">
        <source>Buscando... %Ln encontrado(s)</source>
        <translation>
            <numerusform>Suche läuft … %Ln gefunden</numerusform>
            <numerusform>Suche läuft … %Ln gefunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>La búsqueda falló tras %Ln resultado(s).</source>
        <translation>
            <numerusform>Die Suche ist nach %Ln Ergebnis fehlgeschlagen.</numerusform>
            <numerusform>Die Suche ist nach %Ln Ergebnissen fehlgeschlagen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Detenido: %Ln resultado(s).</source>
        <translation>
            <numerusform>Angehalten: %Ln Ergebnis.</numerusform>
            <numerusform>Angehalten: %Ln Ergebnisse.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s) encontrado(s).</source>
        <translation>
            <numerusform>%Ln Ergebnis gefunden.</numerusform>
            <numerusform>%Ln Ergebnisse gefunden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No se pudieron leer %Ln carpeta(s).</source>
        <translation>
            <numerusform>%Ln Ordner konnte nicht gelesen werden.</numerusform>
            <numerusform>%Ln Ordner konnten nicht gelesen werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Seleccionar directorio</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Abrir con</source>
        <translation>Öffnen mit</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation>Pfad kopieren</translation>
    </message>
    <message>
        <source>Copiar nombre</source>
        <translation>Namen kopieren</translation>
    </message>
    <message>
        <source>Enviar a la papelera</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Endgültig löschen</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Umbenennen</translation>
    </message>
    <message numerus="yes">
        <source>Renombrar %Ln elementos…</source>
        <translation>
            <numerusform>%Ln Element umbenennen …</numerusform>
            <numerusform>%Ln Elemente umbenennen …</numerusform>
        </translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>¿Enviar a la papelera «%1»?</source>
        <translation>„%1“ in den Papierkorb verschieben?</translation>
    </message>
    <message numerus="yes">
        <source>¿Enviar a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>%Ln Element in den Papierkorb verschieben?</numerusform>
            <numerusform>%Ln Elemente in den Papierkorb verschieben?</numerusform>
        </translation>
    </message>
    <message>
        <source>Sí</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Ya existe «%1» en esa carpeta. Elija otro nombre.</source>
        <translation>„%1“ existiert in diesem Ordner bereits. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SftpBackend</name>
    <message>
        <source>no existe</source>
        <translation>existiert nicht</translation>
    </message>
    <message>
        <source>permiso denegado</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>ya existe</source>
        <translation>existiert bereits</translation>
    </message>
    <message>
        <source>no hay espacio en el servidor</source>
        <translation>kein Platz mehr auf dem Server</translation>
    </message>
    <message>
        <source>la carpeta no está vacía</source>
        <translation>der Ordner ist nicht leer</translation>
    </message>
    <message>
        <source>no es una carpeta</source>
        <translation>kein Ordner</translation>
    </message>
    <message>
        <source>el servidor rechazó la operación</source>
        <translation>der Server hat den Vorgang abgelehnt</translation>
    </message>
    <message>
        <source>No se pudo listar</source>
        <translation>Fehler beim Auflisten</translation>
    </message>
    <message>
        <source>No se puede escribir: %1</source>
        <translation>Schreiben nicht möglich: %1</translation>
    </message>
    <message>
        <source>No se pudo abrir</source>
        <translation>Fehler beim Öffnen</translation>
    </message>
    <message>
        <source>Error al descargar</source>
        <translation>Fehler beim Herunterladen</translation>
    </message>
    <message>
        <source>No se puede leer: %1</source>
        <translation>Lesen nicht möglich: %1</translation>
    </message>
    <message>
        <source>No se pudo reemplazar</source>
        <translation>Fehler beim Ersetzen</translation>
    </message>
    <message>
        <source>es una carpeta</source>
        <translation>ist ein Ordner</translation>
    </message>
    <message>
        <source>No se pudo crear</source>
        <translation>Fehler beim Erstellen</translation>
    </message>
    <message>
        <source>Error al subir</source>
        <translation>Fehler beim Hochladen</translation>
    </message>
    <message>
        <source>No se pudo renombrar</source>
        <translation>Fehler beim Umbenennen</translation>
    </message>
    <message>
        <source>No se pudo eliminar</source>
        <translation>Fehler beim Löschen</translation>
    </message>
    <message>
        <source>Lo subido quedó en %1.</source>
        <translation>Die hochgeladenen Daten liegen in %1.</translation>
    </message>
    <message>
        <source>El archivo anterior quedó en %1.</source>
        <translation>Die vorherige Datei liegt in %1.</translation>
    </message>
</context>
<context>
    <name>SizeFormat</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>GiB = %1 bytes (base 1024) · GB = %2 bytes (base 1000)</source>
        <translation>GiB = %1 Bytes (Basis 1024) · GB = %2 Bytes (Basis 1000)</translation>
    </message>
</context>
<context>
    <name>SshFileCommands</name>
    <message numerus="yes">
        <source>Copiado: %Ln elemento(s). Péguelo en un panel local para bajarlo.</source>
        <translation>
            <numerusform>Kopiert: %Ln Element. Fügen Sie es in einen lokalen Bereich ein, um es herunterzuladen.</numerusform>
            <numerusform>Kopiert: %Ln Elemente. Fügen Sie sie in einen lokalen Bereich ein, um sie herunterzuladen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln elementos</source>
        <translation>
            <numerusform>%Ln Element</numerusform>
            <numerusform>%Ln Elemente</numerusform>
        </translation>
    </message>
    <message>
        <source>¿Eliminar %1 del servidor? Las carpetas se borran con todo su contenido. No hay papelera: no se puede deshacer.</source>
        <translation>%1 vom Server löschen? Ordner werden mit ihrem gesamten Inhalt gelöscht. Es gibt keinen Papierkorb: Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Nuevo nombre:</source>
        <translation>Neuer Name:</translation>
    </message>
    <message>
        <source>El nombre no puede tener «/».</source>
        <translation>Der Name darf kein „/“ enthalten.</translation>
    </message>
</context>
<context>
    <name>SshOpenedFiles</name>
    <message>
        <source>El servidor dio un nombre que no se puede usar: «%1»</source>
        <translation>Der Server hat einen Namen geliefert, der nicht verwendet werden kann: „%1“</translation>
    </message>
    <message>
        <source>No se pudo preparar una carpeta privada para la copia de %1</source>
        <translation>Für die Kopie von %1 konnte kein privater Ordner vorbereitet werden</translation>
    </message>
    <message>
        <source>Bajando %1…</source>
        <translation>%1 wird heruntergeladen …</translation>
    </message>
    <message>
        <source>Bajado: %1</source>
        <translation>Heruntergeladen: %1</translation>
    </message>
    <message>
        <source>Se guardaron cambios en «%1». ¿Subirlos al servidor?</source>
        <translation>Änderungen an „%1“ wurden gespeichert. Auf den Server hochladen?</translation>
    </message>
    <message>
        <source>Subiendo %1…</source>
        <translation>%1 wird hochgeladen …</translation>
    </message>
    <message>
        <source>Subido: %1</source>
        <translation>Hochgeladen: %1</translation>
    </message>
</context>
<context>
    <name>SshPanel</name>
    <message>
        <source>Conectando a %1@%2%3…</source>
        <translation>Verbindung zu %1@%2%3 wird hergestellt …</translation>
    </message>
    <message>
        <source>Desconectado</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Conectado a %1@%2%3</source>
        <translation>Verbunden mit %1@%2%3</translation>
    </message>
    <message>
        <source>%1 — puede reconectar</source>
        <translation>%1 – Sie können die Verbindung neu herstellen</translation>
    </message>
    <message>
        <source>Servidor SSH desconocido: %1</source>
        <translation>Unbekannter SSH-Server: %1</translation>
    </message>
    <message>
        <source>Es la primera vez que se conecta a %1, así que no se puede confirmar que sea el servidor correcto.</source>
        <translation>Dies ist die erste Verbindung zu %1, daher kann nicht bestätigt werden, dass es der richtige Server ist.</translation>
    </message>
    <message>
        <source>Huella de la clave %1:
%2

Compárela con la del servidor (allí: ssh-keygen -lf /etc/ssh/ssh_host_%3_key.pub). ¿Confiar en este servidor y recordar su clave?</source>
        <translation>Fingerabdruck des %1-Schlüssels:
%2

Vergleichen Sie ihn mit dem des Servers (dort: ssh-keygen -lf /etc/ssh/ssh_host_%3_key.pub). Diesem Server vertrauen und seinen Schlüssel speichern?</translation>
    </message>
    <message>
        <source>Frase de paso — %1</source>
        <translation>Passphrase – %1</translation>
    </message>
    <message>
        <source>La frase de paso no abre la clave %1. Escríbala de nuevo:</source>
        <translation>Die Passphrase entsperrt den Schlüssel %1 nicht. Geben Sie sie erneut ein:</translation>
    </message>
    <message>
        <source>La clave %1 está protegida. Escriba su frase de paso:</source>
        <translation>Der Schlüssel %1 ist geschützt. Geben Sie seine Passphrase ein:</translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Los servidores intermedios forman un círculo.</source>
        <translation>Die Zwischenserver bilden einen Kreis.</translation>
    </message>
    <message>
        <source>El servidor intermedio que se eligió para %1 ya no existe. Elija otro en Servidores SSH.</source>
        <translation>Der für %1 gewählte Zwischenserver existiert nicht mehr. Wählen Sie unter „SSH-Server“ einen anderen.</translation>
    </message>
    <message>
        <source>Demasiados servidores intermedios en cadena.</source>
        <translation>Zu viele Zwischenserver hintereinander.</translation>
    </message>
    <message>
        <source> vía %1</source>
        <translation> über %1</translation>
    </message>
    <message>
        <source>Reconectar</source>
        <translation>Neu verbinden</translation>
    </message>
    <message>
        <source>Desconectar</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Eventos de la conexión</source>
        <translation>Verbindungsereignisse</translation>
    </message>
    <message>
        <source>Carpeta de arriba</source>
        <translation>Übergeordneter Ordner</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Subir archivos…</source>
        <translation>Dateien hochladen …</translation>
    </message>
    <message>
        <source>Descargar en…</source>
        <translation>Herunterladen nach …</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Túneles</source>
        <translation>Tunnel</translation>
    </message>
    <message>
        <source>Ruta en el servidor</source>
        <translation>Pfad auf dem Server</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Permisos</source>
        <translation>Berechtigungen</translation>
    </message>
    <message>
        <source>Listando %1…</source>
        <translation>%1 wird aufgelistet …</translation>
    </message>
    <message>
        <source>SFTP: listado de %1 recibido</source>
        <translation>SFTP: Auflistung von %1 empfangen</translation>
    </message>
    <message>
        <source>SFTP: %1</source>
        <translation>SFTP: %1</translation>
    </message>
    <message>
        <source>Enlace</source>
        <translation>Verknüpfung</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %Ln elemento(s)</source>
        <translation>
            <numerusform>%1 – %Ln Element</numerusform>
            <numerusform>%1 – %Ln Elemente</numerusform>
        </translation>
    </message>
    <message>
        <source>Carpeta personal (%1)</source>
        <translation>Persönlicher Ordner (%1)</translation>
    </message>
    <message>
        <source>Raíz (/)</source>
        <translation>Wurzel (/)</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>El nombre no puede tener «/».</source>
        <translation>Der Name darf kein „/“ enthalten.</translation>
    </message>
    <message>
        <source>Abrir carpeta</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Vista previa</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Copiar la ruta</source>
        <translation>Pfad kopieren</translation>
    </message>
    <message>
        <source>Subir carpeta…</source>
        <translation>Ordner hochladen …</translation>
    </message>
    <message>
        <source>Abrir la terminal aquí</source>
        <translation>Terminal hier öffnen</translation>
    </message>
    <message>
        <source>Local %1:%2 → %3:%4</source>
        <translation>Lokal %1:%2 → %3:%4</translation>
    </message>
    <message>
        <source>Remoto %1:%2 (servidor) → %3:%4</source>
        <translation>Entfernt %1:%2 (Server) → %3:%4</translation>
    </message>
    <message>
        <source>Proxy SOCKS %1:%2</source>
        <translation>SOCKS-Proxy %1:%2</translation>
    </message>
    <message numerus="yes">
        <source>abierto, %Ln conexión(es)</source>
        <translation>
            <numerusform>offen, %Ln Verbindung</numerusform>
            <numerusform>offen, %Ln Verbindungen</numerusform>
        </translation>
    </message>
    <message>
        <source>no se pudo abrir</source>
        <translation>konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Estado de los túneles…</source>
        <translation>Tunnelstatus …</translation>
    </message>
    <message>
        <source>Túnel «%1»: %2</source>
        <translation>Tunnel „%1“: %2</translation>
    </message>
    <message>
        <source>Túneles — %1</source>
        <translation>Tunnel – %1</translation>
    </message>
    <message>
        <source>Túnel</source>
        <translation>Tunnel</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Activas</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>En total</source>
        <translation>Insgesamt</translation>
    </message>
    <message>
        <source>Rechazadas</source>
        <translation>Abgelehnt</translation>
    </message>
    <message>
        <source>Enviado</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>Recibido</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Abierto</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>Cerrado</source>
        <translation>Geschlossen</translation>
    </message>
    <message>
        <source>La consola terminó. Pulse Intro para abrir otra.</source>
        <translation>Die Konsole wurde beendet. Drücken Sie die Eingabetaste, um eine neue zu öffnen.</translation>
    </message>
    <message>
        <source>%1. Pulse Intro para abrir otra consola.</source>
        <translation>%1. Drücken Sie die Eingabetaste, um eine neue Konsole zu öffnen.</translation>
    </message>
    <message>
        <source>Descargar en</source>
        <translation>Herunterladen nach</translation>
    </message>
    <message>
        <source>Subir archivos</source>
        <translation>Dateien hochladen</translation>
    </message>
    <message>
        <source>Subir carpeta</source>
        <translation>Ordner hochladen</translation>
    </message>
</context>
<context>
    <name>SshServerDialog</name>
    <message>
        <source>Servidores SSH</source>
        <translation>SSH-Server</translation>
    </message>
    <message>
        <source>No se pudo descifrar la contraseña del proxy «%1». Escríbala de nuevo.</source>
        <translation>Das Proxy-Passwort von „%1“ konnte nicht entschlüsselt werden. Bitte geben Sie es erneut ein.</translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Duplicar</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Ej.: Mi VPS</source>
        <translation>z. B. Mein VPS</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Ej.: servidor.example.com o 192.0.2.10</source>
        <translation>z. B. server.example.com oder 192.0.2.10</translation>
    </message>
    <message>
        <source>Servidor:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Puerto:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Ej.: root</source>
        <translation>z. B. root</translation>
    </message>
    <message>
        <source>Usuario:</source>
        <translation>Benutzer:</translation>
    </message>
    <message>
        <source>La carpeta que se muestra al entrar; ~ es la carpeta personal en el servidor.</source>
        <translation>Der Ordner, der nach der Anmeldung angezeigt wird; ~ ist der persönliche Ordner auf dem Server.</translation>
    </message>
    <message>
        <source>Carpeta inicial:</source>
        <translation>Startordner:</translation>
    </message>
    <message>
        <source>Entrar primero a otro servidor guardado y llegar a éste a través de él (como ssh -J), por ejemplo cuando éste no se ve desde internet. La clave de éste se verifica igual que en una conexión directa.</source>
        <translation>Zuerst bei einem anderen gespeicherten Server anmelden und diesen hier über ihn erreichen (wie ssh -J), zum Beispiel wenn dieser aus dem Internet nicht erreichbar ist. Der Schlüssel dieses Servers wird genauso geprüft wie bei einer direkten Verbindung.</translation>
    </message>
    <message>
        <source>Pasar por:</source>
        <translation>Verbinden über:</translation>
    </message>
    <message>
        <source>Abrir la terminal al conectar</source>
        <translation>Beim Verbinden das Terminal öffnen</translation>
    </message>
    <message>
        <source>Conexión</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Automática: agente SSH y claves de ~/.ssh</source>
        <translation>Automatisch: SSH-Agent und Schlüssel in ~/.ssh</translation>
    </message>
    <message>
        <source>Clave elegida</source>
        <translation>Ausgewählter Schlüssel</translation>
    </message>
    <message>
        <source>Contraseña</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Forma de entrar:</source>
        <translation>Anmelden mit:</translation>
    </message>
    <message>
        <source>Ej.: ~/.ssh/mi_clave</source>
        <translation>z. B. ~/.ssh/mein_schluessel</translation>
    </message>
    <message>
        <source>Elegir el archivo de la clave privada</source>
        <translation>Datei des privaten Schlüssels auswählen</translation>
    </message>
    <message>
        <source>Archivo de clave:</source>
        <translation>Schlüsseldatei:</translation>
    </message>
    <message>
        <source>Frase de paso:</source>
        <translation>Passphrase:</translation>
    </message>
    <message>
        <source>Contraseña:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Guardar la contraseña y la frase de paso, cifradas con la contraseña maestra</source>
        <translation>Passwort und Passphrase speichern, verschlüsselt mit dem Hauptpasswort</translation>
    </message>
    <message>
        <source>Autenticación</source>
        <translation>Authentifizierung</translation>
    </message>
    <message>
        <source>Túneles que viajan cifrados por la conexión SSH: locales (un puerto de esta computadora llega a un servicio del servidor), remotos (al revés) y dinámicos (un proxy SOCKS que sale a internet desde el servidor).</source>
        <translation>Tunnel, die verschlüsselt durch die SSH-Verbindung laufen: lokale (ein Port dieses Computers erreicht einen Dienst des Servers), entfernte (umgekehrt) und dynamische (ein SOCKS-Proxy, der vom Server aus ins Internet geht).</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Escucha en</source>
        <translation>Lauscht auf</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Al conectar</source>
        <translation>Beim Verbinden</translation>
    </message>
    <message>
        <source>Agregar túnel…</source>
        <translation>Tunnel hinzufügen …</translation>
    </message>
    <message>
        <source>Editar…</source>
        <translation>Bearbeiten …</translation>
    </message>
    <message>
        <source>Quitar túnel</source>
        <translation>Tunnel entfernen</translation>
    </message>
    <message>
        <source>Túneles</source>
        <translation>Tunnel</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Guardada (cifrada)</source>
        <translation>Gespeichert (verschlüsselt)</translation>
    </message>
    <message>
        <source>Si hace falta, se pide al conectar</source>
        <translation>Wird bei Bedarf beim Verbinden abgefragt</translation>
    </message>
    <message>
        <source>Se prueban el agente SSH y las claves id_ed25519, id_ecdsa e id_rsa de ~/.ssh; si alguna está protegida, se pide su frase de paso. La contraseña es opcional, por si el servidor la acepta.</source>
        <translation>Der SSH-Agent und die Schlüssel id_ed25519, id_ecdsa und id_rsa in ~/.ssh werden versucht; ist einer geschützt, wird seine Passphrase abgefragt. Das Passwort ist optional, falls der Server es akzeptiert.</translation>
    </message>
    <message>
        <source>La clave privada con la que entrar, de cualquier nombre. Si está protegida y la frase de paso no está guardada, se pide al conectar.</source>
        <translation>Der private Schlüssel für die Anmeldung, mit beliebigem Namen. Ist er geschützt und die Passphrase nicht gespeichert, wird sie beim Verbinden abgefragt.</translation>
    </message>
    <message>
        <source>Muchos servidores no aceptan contraseña (por ejemplo, root sólo con clave).</source>
        <translation>Viele Server akzeptieren keine Passwörter (zum Beispiel root nur mit Schlüssel).</translation>
    </message>
    <message>
        <source>Elegir la clave privada</source>
        <translation>Privaten Schlüssel auswählen</translation>
    </message>
    <message>
        <source>(nada: conexión directa)</source>
        <translation>(keiner: direkte Verbindung)</translation>
    </message>
    <message>
        <source>(un servidor que ya no existe)</source>
        <translation>(ein Server, der nicht mehr existiert)</translation>
    </message>
    <message>
        <source>Remoto</source>
        <translation>Entfernt</translation>
    </message>
    <message>
        <source>Proxy SOCKS</source>
        <translation>SOCKS-Proxy</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <source>libre</source>
        <translation>beliebig</translation>
    </message>
    <message>
        <source>(lo que pida cada programa)</source>
        <translation>(was jedes Programm anfordert)</translation>
    </message>
    <message>
        <source>Sí</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Hay cambios sin guardar en «%1».</source>
        <translation>Es gibt ungespeicherte Änderungen an „%1“.</translation>
    </message>
    <message>
        <source>Descartar</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Falta el servidor.</source>
        <translation>Der Server fehlt.</translation>
    </message>
    <message>
        <source>Falta el usuario.</source>
        <translation>Der Benutzer fehlt.</translation>
    </message>
    <message>
        <source>No se encuentra el archivo de la clave: %1</source>
        <translation>Die Schlüsseldatei wurde nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Túnel %1: %2</source>
        <translation>Tunnel %1: %2</translation>
    </message>
    <message>
        <source>Dos túneles escuchan en el mismo puerto, %1.</source>
        <translation>Zwei Tunnel lauschen auf demselben Port, %1.</translation>
    </message>
    <message>
        <source>Servidor «%1» guardado.</source>
        <translation>Server „%1“ gespeichert.</translation>
    </message>
    <message>
        <source>%1 (copia)</source>
        <translation>%1 (Kopie)</translation>
    </message>
    <message>
        <source>¿Eliminar el servidor «%1»?</source>
        <translation>Den Server „%1“ löschen?</translation>
    </message>
    <message>
        <source>No se pudo descifrar la contraseña guardada. Escríbala de nuevo.</source>
        <translation>Das gespeicherte Passwort konnte nicht entschlüsselt werden. Bitte geben Sie es erneut ein.</translation>
    </message>
    <message>
        <source>No se pudo descifrar la frase de paso guardada. Escríbala de nuevo.</source>
        <translation>Die gespeicherte Passphrase konnte nicht entschlüsselt werden. Bitte geben Sie sie erneut ein.</translation>
    </message>
</context>
<context>
    <name>SshSession</name>
    <message>
        <source>Conexión cerrada</source>
        <translation>Verbindung geschlossen</translation>
    </message>
    <message>
        <source>Error de conexión SSH</source>
        <translation>SSH-Verbindungsfehler</translation>
    </message>
    <message>
        <source>Se perdió la conexión: %1</source>
        <translation>Die Verbindung wurde unterbrochen: %1</translation>
    </message>
    <message>
        <source>el servidor cerró el canal</source>
        <translation>der Server hat den Kanal geschlossen</translation>
    </message>
    <message>
        <source>Se perdió la conexión: el servidor no responde</source>
        <translation>Die Verbindung wurde unterbrochen: Der Server antwortet nicht</translation>
    </message>
    <message>
        <source>Abriendo el canal SFTP…</source>
        <translation>SFTP-Kanal wird geöffnet …</translation>
    </message>
    <message>
        <source>El servidor no ofrece SFTP: %1</source>
        <translation>Der Server bietet kein SFTP an: %1</translation>
    </message>
    <message>
        <source>Canal SFTP abierto; carpeta personal: %1</source>
        <translation>SFTP-Kanal geöffnet; persönlicher Ordner: %1</translation>
    </message>
    <message>
        <source>Negociando la conexión SSH…</source>
        <translation>SSH-Verbindung wird ausgehandelt …</translation>
    </message>
    <message>
        <source>Falló la negociación SSH: %1</source>
        <translation>SSH-Aushandlung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Negociado con %1 (intercambio %2, cifrado %3)</source>
        <translation>Ausgehandelt mit %1 (Schlüsselaustausch %2, Verschlüsselung %3)</translation>
    </message>
    <message>
        <source>Clave del servidor: %1 %2</source>
        <translation>Serverschlüssel: %1 %2</translation>
    </message>
    <message>
        <source>La clave del servidor es la conocida</source>
        <translation>Der Serverschlüssel ist der bekannte</translation>
    </message>
    <message>
        <source>Autenticándose como %1…</source>
        <translation>Authentifizierung als %1 …</translation>
    </message>
    <message>
        <source>Acceso denegado: el servidor no aceptó ninguna clave ni la contraseña</source>
        <translation>Zugriff verweigert: Der Server hat weder einen Schlüssel noch das Passwort akzeptiert</translation>
    </message>
    <message>
        <source>Buscando la dirección de %1…</source>
        <translation>Adresse von %1 wird ermittelt …</translation>
    </message>
    <message>
        <source>No se pudo resolver el servidor %1: %2</source>
        <translation>Der Server %1 konnte nicht aufgelöst werden: %2</translation>
    </message>
    <message>
        <source>Abriendo la conexión TCP con %1, puerto %2…</source>
        <translation>TCP-Verbindung zu %1, Port %2 wird geöffnet …</translation>
    </message>
    <message>
        <source>Tiempo de espera agotado</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <source>Conexión TCP establecida con %1</source>
        <translation>TCP-Verbindung mit %1 hergestellt</translation>
    </message>
    <message>
        <source>No se pudo llegar a %1:%2 por el servidor intermedio: %3</source>
        <translation>%1:%2 war über den Zwischenserver nicht erreichbar: %3</translation>
    </message>
    <message>
        <source>No se pudo conectar con %1:%2: %3</source>
        <translation>Verbindung zu %1:%2 fehlgeschlagen: %3</translation>
    </message>
    <message>
        <source>El servidor no presentó una clave válida</source>
        <translation>Der Server hat keinen gültigen Schlüssel vorgelegt</translation>
    </message>
    <message>
        <source>¡La clave del servidor %1 cambió! Puede ser un intento de suplantación (ataque de intermediario). No se conectó. Si el cambio es legítimo, borre la línea de ese servidor en %2.</source>
        <translation>Der Schlüssel des Servers %1 hat sich geändert! Dies kann ein Täuschungsversuch sein (Man-in-the-Middle-Angriff). Es wurde keine Verbindung hergestellt. Wenn die Änderung rechtmäßig ist, löschen Sie die Zeile dieses Servers in %2.</translation>
    </message>
    <message>
        <source>El servidor no pidió autenticación</source>
        <translation>Der Server hat keine Authentifizierung verlangt</translation>
    </message>
    <message>
        <source>El servidor acepta: %1</source>
        <translation>Der Server akzeptiert: %1</translation>
    </message>
    <message>
        <source>Probando las claves del agente SSH…</source>
        <translation>Schlüssel des SSH-Agenten werden versucht …</translation>
    </message>
    <message>
        <source>Autenticado con una clave del agente SSH</source>
        <translation>Mit einem Schlüssel des SSH-Agenten authentifiziert</translation>
    </message>
    <message>
        <source>Probando la clave %1…</source>
        <translation>Schlüssel %1 wird versucht …</translation>
    </message>
    <message>
        <source>Autenticado con la clave %1</source>
        <translation>Mit dem Schlüssel %1 authentifiziert</translation>
    </message>
    <message>
        <source>El servidor no aceptó esa clave</source>
        <translation>Der Server hat diesen Schlüssel nicht akzeptiert</translation>
    </message>
    <message>
        <source>La clave está protegida y ninguna frase de paso la abrió</source>
        <translation>Der Schlüssel ist geschützt, und keine Passphrase hat ihn entsperrt</translation>
    </message>
    <message>
        <source>No hay contraseña para probar</source>
        <translation>Kein Passwort zum Versuchen vorhanden</translation>
    </message>
    <message>
        <source>Probando la contraseña…</source>
        <translation>Passwort wird versucht …</translation>
    </message>
    <message>
        <source>Autenticado con la contraseña</source>
        <translation>Mit dem Passwort authentifiziert</translation>
    </message>
    <message>
        <source>El servidor no aceptó la contraseña</source>
        <translation>Der Server hat das Passwort nicht akzeptiert</translation>
    </message>
    <message>
        <source>Probando la contraseña por teclado interactivo…</source>
        <translation>Passwort wird über die tastaturinteraktive Anmeldung versucht …</translation>
    </message>
    <message>
        <source>Autenticado por teclado interactivo</source>
        <translation>Über die tastaturinteraktive Anmeldung authentifiziert</translation>
    </message>
    <message>
        <source>Conectando con %1@%2:%3…</source>
        <translation>Verbindung zu %1@%2:%3 wird hergestellt …</translation>
    </message>
    <message>
        <source>Conectado a %1@%2:%3</source>
        <translation>Verbunden mit %1@%2:%3</translation>
    </message>
    <message>
        <source>Servidor desconocido: se pide al usuario que confirme su clave</source>
        <translation>Unbekannter Server: Der Benutzer wird gebeten, seinen Schlüssel zu bestätigen</translation>
    </message>
    <message>
        <source>La clave %1 está protegida: se pide la frase de paso</source>
        <translation>Der Schlüssel %1 ist geschützt: Die Passphrase wird abgefragt</translation>
    </message>
    <message>
        <source>El usuario aceptó la clave del servidor</source>
        <translation>Der Benutzer hat den Serverschlüssel akzeptiert</translation>
    </message>
    <message>
        <source>Conexión cancelada: no se aceptó la clave del servidor</source>
        <translation>Verbindung abgebrochen: Der Serverschlüssel wurde nicht akzeptiert</translation>
    </message>
    <message>
        <source>Se ingresó la frase de paso</source>
        <translation>Die Passphrase wurde eingegeben</translation>
    </message>
    <message>
        <source>Conexión cancelada: falta la frase de paso de la clave</source>
        <translation>Verbindung abgebrochen: Die Passphrase des Schlüssels fehlt</translation>
    </message>
    <message>
        <source>Un servidor no puede ser su propio intermedio</source>
        <translation>Ein Server kann nicht sein eigener Zwischenserver sein</translation>
    </message>
    <message>
        <source>No se pudo entrar al servidor intermedio %1: %2</source>
        <translation>Anmeldung am Zwischenserver %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>(sin dirección)</source>
        <translation>(keine Adresse)</translation>
    </message>
    <message>
        <source>no tiene un servidor configurado</source>
        <translation>es ist kein Server festgelegt</translation>
    </message>
    <message>
        <source>Se pasa por el servidor intermedio %1</source>
        <translation>Verbindung über den Zwischenserver %1</translation>
    </message>
    <message>
        <source>El servidor intermedio no abrió el camino: %1</source>
        <translation>Der Zwischenserver hat den Weg nicht geöffnet: %1</translation>
    </message>
    <message>
        <source>El servidor no acepta la clave RSA %1 firmada con SHA-1 (ssh-rsa), la única firma RSA de este programa: use una clave Ed25519 o ECDSA, o permita ssh-rsa en ese servidor</source>
        <translation>Der Server nimmt den RSA-Schlüssel %1 mit SHA-1-Signatur (ssh-rsa) nicht an, der einzigen RSA-Signatur dieses Programms: Verwenden Sie einen Ed25519- oder ECDSA-Schlüssel, oder lassen Sie ssh-rsa auf diesem Server zu</translation>
    </message>
    <message>
        <source>Acceso denegado: el servidor no acepta claves RSA firmadas con SHA-1 (ssh-rsa), la única firma RSA de este programa. Use una clave Ed25519 o ECDSA, o permita ssh-rsa en ese servidor.</source>
        <translation>Zugriff verweigert: Der Server nimmt keine RSA-Schlüssel mit SHA-1-Signatur (ssh-rsa) an, der einzigen RSA-Signatur dieses Programms. Verwenden Sie einen Ed25519- oder ECDSA-Schlüssel, oder lassen Sie ssh-rsa auf diesem Server zu.</translation>
    </message>
    <message>
        <source>«%1» del agente SSH</source>
        <translation>„%1“ vom SSH-Agenten</translation>
    </message>
</context>
<context>
    <name>SshShell</name>
    <message>
        <source>El servidor no abrió un canal</source>
        <translation>Der Server hat keinen Kanal geöffnet</translation>
    </message>
    <message>
        <source>El servidor no dio una terminal</source>
        <translation>Der Server hat kein Terminal bereitgestellt</translation>
    </message>
    <message>
        <source>El servidor no abrió la consola</source>
        <translation>Der Server hat die Konsole nicht gestartet</translation>
    </message>
</context>
<context>
    <name>SshTransfer</name>
    <message>
        <source>No se pudo crear la carpeta %1</source>
        <translation>Der Ordner %1 konnte nicht erstellt werden</translation>
    </message>
</context>
<context>
    <name>SshTransferQueue</name>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Bajando a %1</source>
        <translation>Herunterladen nach %1</translation>
    </message>
    <message>
        <source>Subiendo a %1</source>
        <translation>Hochladen nach %1</translation>
    </message>
    <message>
        <source>Ya existen en el destino:
%1</source>
        <translation>Diese existieren bereits im Ziel:
%1</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Saltear esos</source>
        <translation>Diese überspringen</translation>
    </message>
    <message>
        <source>Transferencia cancelada</source>
        <translation>Übertragung abgebrochen</translation>
    </message>
    <message>
        <source>Listo: %1</source>
        <translation>Fertig: %1</translation>
    </message>
    <message>
        <source>Hubo errores:
%1</source>
        <translation>Es sind Fehler aufgetreten:
%1</translation>
    </message>
    <message>
        <source>Borrando…</source>
        <translation>Wird gelöscht …</translation>
    </message>
</context>
<context>
    <name>SshTunnel</name>
    <message>
        <source>El túnel SOCKS de %1:%2 es un proxy abierto: sin usuario ni lista de clientes, cualquiera que llegue a ese puerto sale por el servidor</source>
        <translation>Der SOCKS-Tunnel auf %1:%2 ist ein offener Proxy: Ohne Benutzer und ohne Client-Liste kann jeder, der diesen Port erreicht, über den Server ins Internet gehen</translation>
    </message>
    <message>
        <source>dirección inválida</source>
        <translation>ungültige Adresse</translation>
    </message>
    <message>
        <source>No se pudo escuchar en %1:%2: %3</source>
        <translation>Lauschen auf %1:%2 fehlgeschlagen: %3</translation>
    </message>
    <message>
        <source>El servidor no aceptó escuchar en %1:%2: %3</source>
        <translation>Der Server hat das Lauschen auf %1:%2 abgelehnt: %3</translation>
    </message>
    <message>
        <source>No se entiende la lista de direcciones permitidas: %1</source>
        <translation>Die Liste der zugelassenen Adressen ist nicht lesbar: %1</translation>
    </message>
    <message>
        <source>El proxy tiene usuario pero no contraseña: escríbala de nuevo en Servidores SSH</source>
        <translation>Der Proxy hat einen Benutzer, aber kein Passwort: Geben Sie es unter SSH-Server erneut ein</translation>
    </message>
    <message>
        <source>El túnel de %1:%2 no se abre: %3</source>
        <translation>Der Tunnel auf %1:%2 lässt sich nicht öffnen: %3</translation>
    </message>
</context>
<context>
    <name>SshTunnelDialog</name>
    <message>
        <source>Túnel SSH</source>
        <translation>SSH-Tunnel</translation>
    </message>
    <message>
        <source>Local: un puerto de esta computadora llega a un servicio del servidor</source>
        <translation>Lokal: Ein Port dieses Computers erreicht einen Dienst des Servers</translation>
    </message>
    <message>
        <source>Remoto: un puerto del servidor llega a un servicio de esta computadora</source>
        <translation>Entfernt: Ein Port des Servers erreicht einen Dienst dieses Computers</translation>
    </message>
    <message>
        <source>Dinámico: un proxy SOCKS que sale a internet desde el servidor</source>
        <translation>Dynamisch: Ein SOCKS-Proxy, der vom Server aus ins Internet geht</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Ej.: MariaDB del servidor</source>
        <translation>z. B. MariaDB des Servers</translation>
    </message>
    <message>
        <source>Descripción:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>127.0.0.1: sólo esta misma computadora (lo más seguro). 0.0.0.0: cualquiera que llegue a ella por la red.</source>
        <translation>127.0.0.1: nur dieser Computer (am sichersten). 0.0.0.0: jeder, der ihn über das Netzwerk erreicht.</translation>
    </message>
    <message>
        <source>el que esté libre</source>
        <translation>beliebiger freier</translation>
    </message>
    <message>
        <source>puerto</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Abrirlo al conectar</source>
        <translation>Beim Verbinden öffnen</translation>
    </message>
    <message>
        <source>Más conexiones a la vez se rechazan.</source>
        <translation>Weitere gleichzeitige Verbindungen werden abgelehnt.</translation>
    </message>
    <message>
        <source>Conexiones a la vez, como mucho:</source>
        <translation>Höchstzahl gleichzeitiger Verbindungen:</translation>
    </message>
    <message>
        <source>Ej.: 192.168.1.0/24, 10.0.0.7 — vacío: cualquiera</source>
        <translation>z. B. 192.168.1.0/24, 10.0.0.7 – leer: alle</translation>
    </message>
    <message>
        <source>Cuando el túnel escucha en la red, sólo estas direcciones o redes pueden usarlo. Esta misma computadora siempre puede.</source>
        <translation>Wenn der Tunnel im Netzwerk lauscht, dürfen nur diese Adressen oder Netze ihn verwenden. Dieser Computer darf es immer.</translation>
    </message>
    <message>
        <source>Permitir sólo desde:</source>
        <translation>Nur erlauben von:</translation>
    </message>
    <message>
        <source>Vacío: sin usuario ni contraseña</source>
        <translation>Leer: ohne Benutzer und Passwort</translation>
    </message>
    <message>
        <source>Usuario del proxy:</source>
        <translation>Proxy-Benutzer:</translation>
    </message>
    <message>
        <source>Generar</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>Una contraseña al azar, larga</source>
        <translation>Ein langes Zufallspasswort</translation>
    </message>
    <message>
        <source>Mostrar</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Contraseña del proxy:</source>
        <translation>Proxy-Passwort:</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Guardada (cifrada)</source>
        <translation>Gespeichert (verschlüsselt)</translation>
    </message>
    <message>
        <source>Por ejemplo, para la base de datos que el servidor sólo escucha en sí mismo: escuchar en 127.0.0.1 puerto 3306, destino 127.0.0.1 puerto 3306. Después, los programas de esta computadora usan localhost:3306.</source>
        <translation>Zum Beispiel für die Datenbank, die auf dem Server nur an sich selbst lauscht: auf 127.0.0.1 Port 3306 lauschen, Ziel 127.0.0.1 Port 3306. Danach verwenden die Programme dieses Computers localhost:3306.</translation>
    </message>
    <message>
        <source>Escuchar en esta computadora:</source>
        <translation>Auf diesem Computer lauschen:</translation>
    </message>
    <message>
        <source>Destino, visto desde el servidor:</source>
        <translation>Ziel, vom Server aus gesehen:</translation>
    </message>
    <message>
        <source>Por ejemplo, para mostrarle al servidor un programa que corre acá: el servidor escucha en 127.0.0.1 puerto 8080 y cada conexión llega a localhost:3000 de esta computadora.</source>
        <translation>Zum Beispiel, um dem Server ein Programm zu zeigen, das hier läuft: Der Server lauscht auf 127.0.0.1 Port 8080, und jede Verbindung erreicht localhost:3000 dieses Computers.</translation>
    </message>
    <message>
        <source>Escuchar en el servidor:</source>
        <translation>Auf dem Server lauschen:</translation>
    </message>
    <message>
        <source>Destino, visto desde esta computadora:</source>
        <translation>Ziel, von diesem Computer aus gesehen:</translation>
    </message>
    <message>
        <source>Configure el navegador u otro programa con el proxy SOCKS 5 de esta computadora (127.0.0.1 y el puerto de acá): sus conexiones salen a internet desde el servidor, cifradas hasta él.</source>
        <translation>Richten Sie den Browser oder ein anderes Programm mit dem SOCKS-5-Proxy dieses Computers ein (127.0.0.1 und der Port hier): Seine Verbindungen gehen vom Server aus ins Internet, bis dorthin verschlüsselt.</translation>
    </message>
    <message>
        <source>Proxy en esta computadora:</source>
        <translation>Proxy auf diesem Computer:</translation>
    </message>
    <message>
        <source>Atención: si el servidor lo permite (GatewayPorts), el puerto queda abierto a su red o a internet, y cualquiera llega por él a %1:%2 de esta computadora.</source>
        <translation>Achtung: Wenn der Server es erlaubt (GatewayPorts), ist der Port für sein Netzwerk oder das Internet offen, und jeder erreicht darüber %1:%2 dieses Computers.</translation>
    </message>
    <message>
        <source>El proxy escucha en la red: la contraseña del proxy viaja sin cifrar dentro de su red local.</source>
        <translation>Der Proxy lauscht im Netzwerk: Das Proxy-Passwort wird innerhalb Ihres lokalen Netzwerks unverschlüsselt übertragen.</translation>
    </message>
    <message>
        <source>Atención: el proxy escucha en la red sin contraseña; sólo lo limita la lista de direcciones.</source>
        <translation>Achtung: Der Proxy lauscht ohne Passwort im Netzwerk; nur die Adressliste schränkt ihn ein.</translation>
    </message>
    <message>
        <source>Peligro: un proxy abierto a la red y sin contraseña deja que cualquiera navegue como si fuera el servidor. Póngale usuario y contraseña, limite quién puede, o escuche en 127.0.0.1.</source>
        <translation>Gefahr: Ein für das Netzwerk offener Proxy ohne Passwort lässt jeden so surfen, als wäre er der Server. Geben Sie ihm Benutzer und Passwort, schränken Sie ein, wer ihn verwenden darf, oder lauschen Sie auf 127.0.0.1.</translation>
    </message>
    <message>
        <source>Atención: escucha en la red y cualquiera que llegue a esta computadora puede usar el túnel para entrar a %1:%2 del servidor. Limite quién puede, o escuche en 127.0.0.1.</source>
        <translation>Achtung: Der Tunnel lauscht im Netzwerk, und jeder, der diesen Computer erreicht, kann über ihn auf %1:%2 des Servers zugreifen. Schränken Sie ein, wer ihn verwenden darf, oder lauschen Sie auf 127.0.0.1.</translation>
    </message>
    <message>
        <source>Falta el destino.</source>
        <translation>Das Ziel fehlt.</translation>
    </message>
    <message>
        <source>Falta el puerto de destino.</source>
        <translation>Der Zielport fehlt.</translation>
    </message>
    <message>
        <source>Un túnel local necesita un puerto fijo en esta computadora, para que los programas sepan dónde está.</source>
        <translation>Ein lokaler Tunnel braucht einen festen Port auf diesem Computer, damit Programme wissen, wo er ist.</translation>
    </message>
    <message>
        <source>No se entiende la lista de direcciones permitidas: %1</source>
        <translation>Die Liste der erlaubten Adressen ist unverständlich: %1</translation>
    </message>
    <message>
        <source>El proxy tiene usuario pero no contraseña.</source>
        <translation>Der Proxy hat einen Benutzer, aber kein Passwort.</translation>
    </message>
    <message>
        <source>Tiene que admitir al menos una conexión.</source>
        <translation>Es muss mindestens eine Verbindung zugelassen werden.</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Copiar</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V</source>
        <translation>Ctrl+Shift+V</translation>
    </message>
    <message>
        <source>Seleccionar todo</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Borrar el historial</source>
        <translation>Verlauf löschen</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>No se sabe de dónde vino «%1»: no tiene su registro en la papelera.</source>
        <translation>Woher „%1“ stammt, ist unbekannt: Im Papierkorb gibt es keinen Eintrag dazu.</translation>
    </message>
    <message>
        <source>No se restauró «%1»: en su lugar original ya hay algo con ese nombre (%2).</source>
        <translation>„%1“ wurde nicht wiederhergestellt: Am ursprünglichen Ort gibt es bereits etwas mit diesem Namen (%2).</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta %1 para restaurar «%2».</source>
        <translation>Der Ordner %1 zum Wiederherstellen von „%2“ konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>No se restauró «%1»: ya hay algo con ese nombre (%2).</source>
        <translation>„%1“ wurde nicht wiederhergestellt: Es gibt bereits etwas mit diesem Namen (%2).</translation>
    </message>
    <message>
        <source>No se pudo restaurar «%1».</source>
        <translation>„%1“ konnte nicht wiederhergestellt werden.</translation>
    </message>
</context>
<context>
    <name>TrashDialog</name>
    <message>
        <source>Papelera</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Carpeta original</source>
        <translation>Ursprünglicher Ort</translation>
    </message>
    <message>
        <source>Fecha de borrado</source>
        <translation>Gelöscht am</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Restaurar</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Mostrar en su carpeta</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Endgültig löschen</translation>
    </message>
    <message>
        <source>Vaciar papelera</source>
        <translation>Papierkorb leeren</translation>
    </message>
    <message>
        <source>Leyendo la papelera…</source>
        <translation>Papierkorb wird gelesen …</translation>
    </message>
    <message>
        <source>(desconocida)</source>
        <translation>(unbekannt)</translation>
    </message>
    <message>
        <source>Carpeta</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>La papelera está vacía.</source>
        <translation>Der Papierkorb ist leer.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln elemento(s) en la papelera</source>
        <translation>
            <numerusform>%Ln Element im Papierkorb</numerusform>
            <numerusform>%Ln Elemente im Papierkorb</numerusform>
        </translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente «%1»?</source>
        <translation>„%1“ endgültig löschen?</translation>
    </message>
    <message numerus="yes">
        <source>¿Eliminar definitivamente %Ln elemento(s)?</source>
        <translation>
            <numerusform>%Ln Element endgültig löschen?</numerusform>
            <numerusform>%Ln Elemente endgültig löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Esta acción no se puede deshacer.</source>
        <translation>Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message numerus="yes">
        <source>¿Vaciar la papelera? Se eliminarán definitivamente %Ln elemento(s).</source>
        <translation>
            <numerusform>Papierkorb leeren? %Ln Element wird endgültig gelöscht.</numerusform>
            <numerusform>Papierkorb leeren? %Ln Elemente werden endgültig gelöscht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln elemento(s)</source>
        <translation>
            <numerusform>%Ln Element</numerusform>
            <numerusform>%Ln Elemente</numerusform>
        </translation>
    </message>
    <message>
        <source>La aplicación donde soltó %1 no lo aceptó: no es un tipo de archivo compatible con ella.</source>
        <translation>Die Anwendung, auf die Sie %1 gezogen haben, hat es nicht angenommen: Sie unterstützt diesen Dateityp nicht.</translation>
    </message>
    <message>
        <source>«%1» no está en la papelera.</source>
        <translation>„%1“ ist nicht im Papierkorb.</translation>
    </message>
    <message>
        <source>No se pudo enviar «%1» a la papelera; no se reemplazó.</source>
        <translation>„%1“ konnte nicht in den Papierkorb verschoben werden; nicht ersetzt.</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Ya existe «%1» en esta carpeta.</source>
        <translation>„%1“ existiert in diesem Ordner bereits.</translation>
    </message>
    <message>
        <source>«Reemplazar» envía lo que hay ahí a la papelera.</source>
        <translation>„Ersetzen“ verschiebt das Vorhandene in den Papierkorb.</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Mantener ambos</source>
        <translation>Beide behalten</translation>
    </message>
    <message>
        <source>Renombrar…</source>
        <translation>Umbenennen …</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Nombre nuevo para «%1»:</source>
        <translation>Neuer Name für „%1“:</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>Der Name „%1“ ist ungültig.</translation>
    </message>
</context>
<context>
    <name>UndoManager</name>
    <message>
        <source>Crear directorio</source>
        <translation>Ordner erstellen</translation>
    </message>
    <message>
        <source>Crear archivo</source>
        <translation>Datei erstellen</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Umbenennen</translation>
    </message>
    <message numerus="yes">
        <source>Renombrar %Ln archivo(s)</source>
        <translation>
            <numerusform>%Ln Datei umbenennen</numerusform>
            <numerusform>%Ln Dateien umbenennen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Eliminar %Ln archivo(s)</source>
        <translation>
            <numerusform>%Ln Datei löschen</numerusform>
            <numerusform>%Ln Dateien löschen</numerusform>
        </translation>
    </message>
    <message>
        <source>Extraer</source>
        <translation>Entpacken</translation>
    </message>
    <message numerus="yes">
        <source>Copiar %Ln archivo(s)</source>
        <translation>
            <numerusform>%Ln Datei kopieren</numerusform>
            <numerusform>%Ln Dateien kopieren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Mover %Ln archivo(s)</source>
        <translation>
            <numerusform>%Ln Datei verschieben</numerusform>
            <numerusform>%Ln Dateien verschieben</numerusform>
        </translation>
    </message>
</context>
</TS>
