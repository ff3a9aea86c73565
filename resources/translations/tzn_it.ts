<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="es">
<context>
    <name>AppChooserDialog</name>
    <message>
        <source>Escoger aplicación</source>
        <translation>Scegli applicazione</translation>
    </message>
    <message>
        <source>Escoger una aplicación para empezar un documento nuevo en «%1»</source>
        <translation>Scegli un’applicazione per creare un nuovo documento in «%1»</translation>
    </message>
    <message>
        <source>Escoger una aplicación para abrir «%1»</source>
        <translation>Scegli un’applicazione per aprire «%1»</translation>
    </message>
    <message numerus="yes">
        <source>Escoger una aplicación para abrir %Ln archivo(s)</source>
        <translation>
            <numerusform>Scegli un’applicazione per aprire %Ln file</numerusform>
            <numerusform>Scegli un’applicazione per aprire %Ln file</numerusform>
        </translation>
    </message>
    <message>
        <source>Definir como aplicación predeterminada para abrir archivos %1</source>
        <translation>Imposta come applicazione predefinita per i file %1</translation>
    </message>
    <message>
        <source>Buscar una aplicación…</source>
        <translation>Cerca un’applicazione…</translation>
    </message>
    <message>
        <source>Mostrar todas las aplicaciones instaladas</source>
        <translation>Mostra tutte le applicazioni installate</translation>
    </message>
    <message>
        <source>Escoger otra…</source>
        <translation>Scegli un’altra…</translation>
    </message>
    <message>
        <source>No se pudo abrir con «%1».</source>
        <translation>Impossibile aprire con «%1».</translation>
    </message>
    <message>
        <source>No se pudo dejar «%1» como aplicación predeterminada.</source>
        <translation>Impossibile impostare «%1» come applicazione predefinita.</translation>
    </message>
    <message>
        <source>«%1» no es un programa.</source>
        <translation>«%1» non è un programma.</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <source>El archivo está incompleto.</source>
        <translation>L’archivio è incompleto.</translation>
    </message>
    <message>
        <source>Los datos comprimidos están dañados.</source>
        <translation>I dati compressi sono danneggiati.</translation>
    </message>
    <message>
        <source>No es un archivo comprimido que este programa sepa abrir.</source>
        <translation>Non è un archivio che questo programma sa aprire.</translation>
    </message>
    <message>
        <source>No es un archivo TAR válido o está dañado.</source>
        <translation>Non è un archivio TAR valido, oppure è danneggiato.</translation>
    </message>
    <message>
        <source>No es un archivo ZIP válido o está dañado.</source>
        <translation>Non è un archivio ZIP valido, oppure è danneggiato.</translation>
    </message>
    <message>
        <source>%1: la ruta sale de la carpeta de destino; no se extrajo.</source>
        <translation>%1: il percorso esce dalla cartella di destinazione; non estratto.</translation>
    </message>
    <message>
        <source>No se pudo escribir %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>No se pudo escribir %1.</source>
        <translation>Impossibile scrivere %1.</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta %1.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>La carpeta de destino no existe: %1</source>
        <translation>La cartella di destinazione non esiste: %1</translation>
    </message>
    <message>
        <source>%1: el contenido no coincide con su suma de control.</source>
        <translation>%1: il contenuto non corrisponde al suo codice di controllo.</translation>
    </message>
    <message>
        <source>%1: los datos comprimidos están dañados.</source>
        <translation>%1: i dati compressi sono danneggiati.</translation>
    </message>
    <message>
        <source>%1: el archivo está incompleto.</source>
        <translation>%1: l’archivio è incompleto.</translation>
    </message>
    <message>
        <source>%1: está protegido con contraseña; no se extrajo.</source>
        <translation>%1: protetto da password; non estratto.</translation>
    </message>
    <message>
        <source>%1: usa un método de compresión que este programa no maneja.</source>
        <translation>%1: usa un metodo di compressione che questo programma non supporta.</translation>
    </message>
    <message>
        <source>%1: la entrada está dañada.</source>
        <translation>%1: la voce è danneggiata.</translation>
    </message>
</context>
<context>
    <name>AskpassDialog</name>
    <message>
        <source>Ombrelune Tessarine — autenticación</source>
        <translation>Ombrelune Tessarine — autenticazione</translation>
    </message>
    <message>
        <source>Se necesitan privilegios de administrador</source>
        <translation>Sono necessari i privilegi di amministratore</translation>
    </message>
    <message>
        <source>Mostrar u ocultar la contraseña</source>
        <translation>Mostra o nascondi la password</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Contraseña:</source>
        <translation>Password:</translation>
    </message>
</context>
<context>
    <name>BatchRename</name>
    <message>
        <source>%1 no pudo volver a su nombre y quedó con el nombre temporal oculto %2</source>
        <translation>Impossibile ripristinare il nome di %1: è rimasto con il nome temporaneo nascosto %2</translation>
    </message>
    <message>
        <source>%1 no pudo volver a su nombre y quedó como %2</source>
        <translation>Impossibile ripristinare il nome di %1: ora si chiama %2</translation>
    </message>
    <message>
        <source>No se pudo renombrar %1</source>
        <translation>Impossibile rinominare %1</translation>
    </message>
    <message>
        <source>No se pudo renombrar %1 a %2</source>
        <translation>Impossibile rinominare %1 in %2</translation>
    </message>
    <message>
        <source>Expresión regular inválida: %1</source>
        <translation>Espressione regolare non valida: %1</translation>
    </message>
    <message>
        <source>Sin cambios</source>
        <translation>Nessuna modifica</translation>
    </message>
    <message>
        <source>Nombre vacío</source>
        <translation>Nome vuoto</translation>
    </message>
    <message>
        <source>Nombre inválido</source>
        <translation>Nome non valido</translation>
    </message>
    <message>
        <source>Nombre repetido</source>
        <translation>Nome ripetuto</translation>
    </message>
    <message>
        <source>Ya existe</source>
        <translation>Esiste già</translation>
    </message>
</context>
<context>
    <name>BatchRenameDialog</name>
    <message>
        <source>Renombrado por lotes (%1 archivos)</source>
        <translation>Rinomina in blocco (%1 file)</translation>
    </message>
    <message>
        <source>Opciones</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>{name} nombre, {ext} extensión, {#} número, {date} fecha YYYYMMDD
Si el archivo no tiene extensión, «.{ext}» se omite.</source>
        <translation>{name} nome, {ext} estensione, {#} numero, {date} data AAAAMMGG
Se il file non ha estensione, «.{ext}» viene omesso.</translation>
    </message>
    <message>
        <source>Patrón:</source>
        <translation>Schema:</translation>
    </message>
    <message>
        <source>{name} nombre, {ext} extensión, {date} fecha AAAAMMDD, # la cuenta — tantas posiciones como almohadillas: ## da 02, aa o 2a</source>
        <translation>{name} nome, {ext} estensione, {date} data AAAAMMGG, # il contatore — tante posizioni quanti cancelletti: ## dà 02, aa o 2a</translation>
    </message>
    <message>
        <source>Buscar:</source>
        <translation>Cerca:</translation>
    </message>
    <message>
        <source>Reemplazar:</source>
        <translation>Sostituisci con:</translation>
    </message>
    <message>
        <source>Usar regex</source>
        <translation>Espressione regolare</translation>
    </message>
    <message>
        <source>Inicio:</source>
        <translation>Inizio:</translation>
    </message>
    <message>
        <source>Su forma decide la clase de serie: «1» o «02» cuenta con números, «a» con letras, «2a» mezclando las dos. La cuenta avanza sola: 09 sigue en 10, z en aa, 2z en 3a.</source>
        <translation>La sua forma decide il tipo di serie: «1» o «02» conta con numeri, «a» con lettere, «2a» mescola i due. Il contatore avanza da solo: dopo 09 viene 10, dopo z aa, dopo 2z 3a.</translation>
    </message>
    <message>
        <source>Paso:</source>
        <translation>Passo:</translation>
    </message>
    <message>
        <source>Relleno #:</source>
        <translation>Riempimento #:</translation>
    </message>
    <message>
        <source>Continuar la serie del nombre cuando se repite</source>
        <translation>Continua la serie del nome quando si ripete</translation>
    </message>
    <message>
        <source>Si el patrón le da el mismo nombre a varios archivos, el primero queda como usted lo escribió y los demás siguen la cuenta con la que ese nombre termina: «prueba 2a» sigue en 2b, 2c, 2d, e «informe-07» en 08, 09. Si el nombre no termina en una cuenta, se le agrega una. Los nombres escritos a mano no se tocan, y la serie saltea los nombres que ya estén ocupados.</source>
        <translation>Se lo schema dà lo stesso nome a più file, il primo resta come lo si è scritto e gli altri proseguono il contatore con cui termina quel nome: «prova 2a» prosegue con 2b, 2c, 2d, e «relazione-07» con 08, 09. Se il nome non termina con un contatore, ne viene aggiunto uno. I nomi scritti a mano non vengono toccati e la serie salta i nomi già occupati.</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>Nuevo nombre</source>
        <translation>Nuovo nome</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Puede editar cualquier nombre a mano en la columna «Nuevo nombre». Vaciar la celda devuelve ese archivo al patrón.</source>
        <translation>È possibile modificare a mano qualsiasi nome nella colonna «Nuovo nome». Svuotando la cella, il file torna a seguire lo schema.</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annulla</translation>
    </message>
    <message numerus="yes">
        <source>%Ln conflicto(s): corrija el patrón para poder aplicar.</source>
        <translation>
            <numerusform>%Ln conflitto: correggere lo schema per poter applicare.</numerusform>
            <numerusform>%Ln conflitti: correggere lo schema per poter applicare.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Se renombrarán %Ln archivo(s).</source>
        <translation>
            <numerusform>Verrà rinominato %Ln file.</numerusform>
            <numerusform>Verranno rinominati %Ln file.</numerusform>
        </translation>
    </message>
    <message>
        <source>No hay cambios que aplicar.</source>
        <translation>Nessuna modifica da applicare.</translation>
    </message>
    <message>
        <source>No se renombró ningún archivo.</source>
        <translation>Nessun file è stato rinominato.</translation>
    </message>
    <message>
        <source>No todos los archivos pudieron volver a su nombre anterior; abajo se indica dónde quedó cada uno.</source>
        <translation>Non tutti i file hanno potuto riprendere il nome precedente; qui sotto è indicato dove si trova ciascuno.</translation>
    </message>
    <message>
        <source>Renombrado por lotes</source>
        <translation>Rinomina in blocco</translation>
    </message>
</context>
<context>
    <name>ClipboardManager</name>
    <message>
        <source>Portapapeles</source>
        <translation>Appunti</translation>
    </message>
    <message>
        <source>El portapapeles cambió mientras se elegía el nombre. Vuelva a intentarlo.</source>
        <translation>Gli appunti sono cambiati mentre si sceglieva il nome. Riprovare.</translation>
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
        <translation>Salva appunti come file</translation>
    </message>
    <message>
        <source>portapapeles</source>
        <translation>appunti</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Formato / Extensión:</source>
        <translation>Formato / estensione:</translation>
    </message>
    <message>
        <source>Sin extensión (respetar formato internamente)</source>
        <translation>Senza estensione (il formato resta quello del contenuto)</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>No se pudo guardar el archivo.</source>
        <translation>Impossibile salvare il file.</translation>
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
        <translation>7-Zip, che il programma usa per creare gli archivi, non è stato trovato. Reinstallare il programma.</translation>
    </message>
    <message>
        <source>No hay nada que comprimir.</source>
        <translation>Non c’è nulla da comprimere.</translation>
    </message>
    <message>
        <source>Formato de compresión desconocido: %1</source>
        <translation>Formato di compressione sconosciuto: %1</translation>
    </message>
    <message>
        <source>No se pudo ejecutar 7-Zip (%1).</source>
        <translation>Impossibile eseguire 7-Zip (%1).</translation>
    </message>
    <message>
        <source>7-Zip terminó con el código %1.</source>
        <translation>7-Zip è terminato con il codice %1.</translation>
    </message>
    <message>
        <source>No se pudo reemplazar %1.</source>
        <translation>Impossibile sostituire %1.</translation>
    </message>
    <message>
        <source>No se pudo guardar %1.</source>
        <translation>Impossibile salvare %1.</translation>
    </message>
    <message>
        <source>No se pudo crear el archivo comprimido.</source>
        <translation>Impossibile creare l’archivio.</translation>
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
        <translation>Connessioni FTP</translation>
    </message>
    <message>
        <source>Conexiones guardadas</source>
        <translation>Connessioni salvate</translation>
    </message>
    <message>
        <source>✚ Nueva</source>
        <translation>✚ Nuova</translation>
    </message>
    <message>
        <source>Limpiar formulario para nueva conexión</source>
        <translation>Svuota il modulo per una nuova connessione</translation>
    </message>
    <message>
        <source>✖ Eliminar</source>
        <translation>✖ Elimina</translation>
    </message>
    <message>
        <source>Eliminar conexión seleccionada</source>
        <translation>Elimina la connessione selezionata</translation>
    </message>
    <message>
        <source>Parámetros de conexión</source>
        <translation>Parametri di connessione</translation>
    </message>
    <message>
        <source>Ej: Mi servidor FTP</source>
        <translation>Es.: Il mio server FTP</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Protocolo:</source>
        <translation>Protocollo:</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Puerto:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Usuario:</source>
        <translation>Utente:</translation>
    </message>
    <message>
        <source>Mostrar/ocultar contraseña</source>
        <translation>Mostra/nascondi password</translation>
    </message>
    <message>
        <source>Contraseña:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Ruta remota:</source>
        <translation>Percorso remoto:</translation>
    </message>
    <message>
        <source>Guardar contraseña</source>
        <translation>Salva password</translation>
    </message>
    <message>
        <source>💾 Guardar en lista</source>
        <translation>💾 Salva nell’elenco</translation>
    </message>
    <message>
        <source>Guarda los datos del formulario en la lista de conexiones</source>
        <translation>Salva i dati del modulo nell’elenco delle connessioni</translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Guardada (cifrada)</source>
        <translation>Salvata (cifrata)</translation>
    </message>
    <message>
        <source>Validación</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>El host no puede estar vacío.</source>
        <translation>L’host non può essere vuoto.</translation>
    </message>
    <message>
        <source>El usuario no puede estar vacío.</source>
        <translation>L’utente non può essere vuoto.</translation>
    </message>
    <message>
        <source>Contraseña</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>No se pudo descifrar la contraseña guardada. Escríbala de nuevo.</source>
        <translation>Impossibile decifrare la password salvata. Digitarla di nuovo.</translation>
    </message>
    <message>
        <source>FTP sin cifrar</source>
        <translation>FTP non cifrato</translation>
    </message>
    <message>
        <source>FTP envía el usuario, la contraseña y los archivos sin cifrar: quien pueda ver la red entre este equipo y %1 puede leerlos.

¿Conectar de todos modos?</source>
        <translation>FTP invia il nome utente, la password e i file senza cifratura: chiunque possa vedere la rete tra questo computer e %1 può leggerli.

Connettersi comunque?</translation>
    </message>
    <message>
        <source>Contraseña requerida</source>
        <translation>Password richiesta</translation>
    </message>
    <message>
        <source>Ingrese la contraseña para conectarse.</source>
        <translation>Inserire la password per connettersi.</translation>
    </message>
    <message>
        <source>Guardado</source>
        <translation>Salvata</translation>
    </message>
    <message>
        <source>Conexión &quot;%1&quot; guardada.</source>
        <translation>Connessione «%1» salvata.</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>¿Eliminar la conexión &quot;%1&quot;?</source>
        <translation>Eliminare la connessione «%1»?</translation>
    </message>
    <message>
        <source>Contraseñas sin cifrar</source>
        <translation>Password non cifrate</translation>
    </message>
    <message>
        <source>Hay contraseñas FTP guardadas sin cifrar en el archivo de configuración.
¿Cifrarlas ahora con una contraseña maestra?</source>
        <translation>Nel file di configurazione ci sono password FTP salvate senza cifratura.
Cifrarle ora con una password principale?</translation>
    </message>
    <message>
        <source>Cifrar ahora</source>
        <translation>Cifra ora</translation>
    </message>
    <message>
        <source>Borrarlas</source>
        <translation>Eliminale</translation>
    </message>
    <message>
        <source>Más tarde</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>No se pudieron cifrar las contraseñas.</source>
        <translation>Impossibile cifrare le password.</translation>
    </message>
</context>
<context>
    <name>ConnectionLog</name>
    <message>
        <source>Nuevo intento de conexión: %1 %2</source>
        <translation>Nuovo tentativo di connessione: %1 %2</translation>
    </message>
    <message>
        <source>Desconectado por el usuario</source>
        <translation>Disconnesso dall’utente</translation>
    </message>
    <message>
        <source>Se cortó la conexión: %1</source>
        <translation>La connessione si è interrotta: %1</translation>
    </message>
    <message>
        <source>Conectando…</source>
        <translation>Connessione in corso…</translation>
    </message>
    <message>
        <source>Conectado</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Conexión cerrada</source>
        <translation>Connessione chiusa</translation>
    </message>
    <message>
        <source>Conexión cortada</source>
        <translation>Connessione interrotta</translation>
    </message>
    <message>
        <source>No se pudo conectar</source>
        <translation>Impossibile connettersi</translation>
    </message>
</context>
<context>
    <name>ConnectionLogWindow</name>
    <message>
        <source>Eventos de la conexión</source>
        <translation>Eventi della connessione</translation>
    </message>
    <message>
        <source>¿Desea guardar la información del intento de conexión?</source>
        <translation>Salvare le informazioni sul tentativo di connessione?</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>No guardar</source>
        <translation>Non salvare</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Guardar los eventos de la conexión</source>
        <translation>Salva gli eventi della connessione</translation>
    </message>
    <message>
        <source>Registro (*.log);;Texto (*.txt)</source>
        <translation>Registro (*.log);;Testo (*.txt)</translation>
    </message>
    <message>
        <source>No se pudo guardar: %1</source>
        <translation>Impossibile salvare: %1</translation>
    </message>
    <message>
        <source>Guardar…</source>
        <translation>Salva…</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>DateGroupIconView</name>
    <message>
        <source>Hoy</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Ayer</source>
        <translation>Ieri</translation>
    </message>
    <message>
        <source>Carpeta vacía</source>
        <translation>Cartella vuota</translation>
    </message>
</context>
<context>
    <name>DefaultHandlers</name>
    <message>
        <source>No se pudo abrir el registro del usuario.</source>
        <translation>Impossibile aprire il registro dell’utente.</translation>
    </message>
    <message>
        <source>No se pudo devolver todo lo anterior.</source>
        <translation>Impossibile ripristinare tutto come prima.</translation>
    </message>
    <message>
        <source>Abrir con Tessarine</source>
        <translation>Apri con Tessarine</translation>
    </message>
    <message>
        <source>Buscar con Tessarine</source>
        <translation>Cerca con Tessarine</translation>
    </message>
    <message>
        <source>Gestor de archivos de hasta cuatro paneles, con FTP y SFTP</source>
        <translation>Gestore di file fino a quattro pannelli, con FTP e SFTP</translation>
    </message>
    <message>
        <source>No se pudo cambiar la aplicación predeterminada del escritorio.</source>
        <translation>Impossibile cambiare l’applicazione predefinita del desktop.</translation>
    </message>
    <message>
        <source>No se pudo escribir en el registro del usuario.</source>
        <translation>Impossibile scrivere nel registro dell’utente.</translation>
    </message>
    <message>
        <source>Perfil %1: no se pudo devolver «%2».</source>
        <translation>Profilo %1: impossibile ripristinare «%2».</translation>
    </message>
</context>
<context>
    <name>DefaultOpener</name>
    <message>
        <source>no existe</source>
        <translation>non esiste</translation>
    </message>
    <message>
        <source>no hay ningún programa para este tipo de archivo</source>
        <translation>nessun programma è associato a questo tipo di file</translation>
    </message>
    <message>
        <source>el programa no pudo abrirlo</source>
        <translation>il programma non è riuscito ad aprirlo</translation>
    </message>
    <message>
        <source>%1 terminó con el código %2</source>
        <translation>%1 è terminato con il codice %2</translation>
    </message>
    <message>
        <source>no se encontró %1 (paquete xdg-utils)</source>
        <translation>%1 non trovato (pacchetto xdg-utils)</translation>
    </message>
    <message>
        <source>%1 se interrumpió</source>
        <translation>%1 è stato interrotto</translation>
    </message>
</context>
<context>
    <name>DiskUsage</name>
    <message>
        <source>%1
%2 ocupado en disco (%3)</source>
        <translation>%1
%2 occupati su disco (%3)</translation>
    </message>
    <message>
        <source>%1 ocupado en disco</source>
        <translation>%1 occupati su disco</translation>
    </message>
    <message>
        <source>%1
ocupado en disco</source>
        <translation>%1
occupati su disco</translation>
    </message>
    <message>
        <source>Permiso denegado</source>
        <translation>Permesso negato</translation>
    </message>
    <message>
        <source>Carpetas que no se pudieron leer</source>
        <translation>Cartelle che non è stato possibile leggere</translation>
    </message>
    <message>
        <source>Lo que hay en estas carpetas no está sumado. El programa no pide permisos de administrador para leerlas.</source>
        <translation>Il contenuto di queste cartelle non è conteggiato. Il programma non chiede i privilegi di amministratore per leggerle.</translation>
    </message>
    <message>
        <source>Carpeta</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>1 elemento</source>
        <translation>1 elemento</translation>
    </message>
    <message>
        <source>%1 elementos</source>
        <translation>%1 elementi</translation>
    </message>
    <message>
        <source>Hoy</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Ayer</source>
        <translation>Ieri</translation>
    </message>
    <message>
        <source>%1 días</source>
        <translation>%1 giorni</translation>
    </message>
    <message>
        <source>1 mes</source>
        <translation>1 mese</translation>
    </message>
    <message>
        <source>%1 meses</source>
        <translation>%1 mesi</translation>
    </message>
    <message>
        <source>1 año</source>
        <translation>1 anno</translation>
    </message>
    <message>
        <source>%1 años</source>
        <translation>%1 anni</translation>
    </message>
    <message>
        <source>Hay carpetas adentro que no se pudieron leer: puede ocupar más</source>
        <translation>Alcune cartelle all’interno non sono state lette: lo spazio occupato può essere maggiore</translation>
    </message>
    <message>
        <source>Ocupado en disco</source>
        <translation>Occupato su disco</translation>
    </message>
    <message>
        <source>Contenido</source>
        <translation>Contenuto</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Modificato</translation>
    </message>
</context>
<context>
    <name>DiskUsage::DiskUsageWindow</name>
    <message>
        <source>Espacio en disco — %1</source>
        <translation>Spazio su disco — %1</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Volver a contar</source>
        <translation>Ricalcola</translation>
    </message>
    <message>
        <source>Se mide el espacio OCUPADO EN DISCO, no el tamaño de los archivos. El disco guarda cada archivo en bloques enteros (por lo general de 4 KiB), así que uno de pocos bytes ocupa un bloque completo; en btrfs o NTFS, un archivo comprimido ocupa menos que su tamaño, y un archivo disperso no ocupa lugar por sus partes vacías.</source>
        <translation>Viene misurato lo spazio OCCUPATO SU DISCO, non la dimensione dei file. Il disco salva ogni file in blocchi interi (di solito da 4 KiB), quindi un file di pochi byte occupa un blocco completo; su btrfs o NTFS un file compresso occupa meno della sua dimensione, e un file sparso non occupa spazio per le sue parti vuote.</translation>
    </message>
    <message>
        <source>Gráfico de anillos</source>
        <translation>Grafico ad anelli</translation>
    </message>
    <message>
        <source>Gráfico de árbol</source>
        <translation>Mappa ad albero</translation>
    </message>
    <message>
        <source>Analizando %1…</source>
        <translation>Analisi di %1…</translation>
    </message>
    <message>
        <source>Analizando %1…
%2, %3</source>
        <translation>Analisi di %1…
%2, %3</translation>
    </message>
    <message>
        <source>Ocupado en disco: %1 · %2</source>
        <translation>Occupato su disco: %1 · %2</translation>
    </message>
    <message>
        <source>Una carpeta no se pudo leer: lo que hay en ella no está sumado.</source>
        <translation>Non è stato possibile leggere una cartella: il suo contenuto non è conteggiato.</translation>
    </message>
    <message>
        <source>%1 carpetas no se pudieron leer: lo que hay en ellas no está sumado.</source>
        <translation>Non è stato possibile leggere %1 cartelle: il loro contenuto non è conteggiato.</translation>
    </message>
    <message>
        <source>Abrir carpeta</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation>Copia percorso</translation>
    </message>
</context>
<context>
    <name>DiskUsage::Pie3D</name>
    <message>
        <source>Clic para ver qué ocupa el lugar</source>
        <translation>Fare clic per vedere cosa occupa lo spazio</translation>
    </message>
</context>
<context>
    <name>DiskUsage::UsageBar</name>
    <message>
        <source>Ocupado</source>
        <translation>Occupato</translation>
    </message>
    <message>
        <source>Reservado</source>
        <translation>Riservato</translation>
    </message>
    <message>
        <source>Libre</source>
        <translation>Libero</translation>
    </message>
    <message>
        <source>%1: %2 — %3%</source>
        <translation>%1: %2 — %3%</translation>
    </message>
</context>
<context>
    <name>DocConverter</name>
    <message>
        <source>Hoja1</source>
        <translation>Foglio1</translation>
    </message>
    <message>
        <source>Diapositiva %1</source>
        <translation>Diapositiva %1</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Pagina %1</translation>
    </message>
</context>
<context>
    <name>DocReader</name>
    <message>
        <source>Diapositiva %1</source>
        <translation>Diapositiva %1</translation>
    </message>
</context>
<context>
    <name>ElevatedRunner</name>
    <message>
        <source>No se encontró pkexec ni sudo: este sistema no ofrece forma de elevar privilegios.</source>
        <translation>Né pkexec né sudo sono stati trovati: questo sistema non offre alcun modo per ottenere i privilegi di amministratore.</translation>
    </message>
    <message>
        <source>No se completó la autenticación como root.</source>
        <translation>L’autenticazione come root non è stata completata.</translation>
    </message>
    <message>
        <source>No hay ningún comando que ejecutar.</source>
        <translation>Nessun comando da eseguire.</translation>
    </message>
    <message>
        <source>No se encontró el programa «%1».</source>
        <translation>Il programma «%1» non è stato trovato.</translation>
    </message>
    <message>
        <source>No se pudo preparar el diálogo de contraseña para sudo. Instale pkexec o un asistente gráfico como ssh-askpass.</source>
        <translation>Impossibile preparare la richiesta della password per sudo. Installare pkexec o un assistente grafico come ssh-askpass.</translation>
    </message>
    <message>
        <source>El comando se interrumpió.</source>
        <translation>Il comando è stato interrotto.</translation>
    </message>
    <message>
        <source>No se pudo ejecutar «%1».</source>
        <translation>Impossibile eseguire «%1».</translation>
    </message>
    <message>
        <source>El comando terminó con el código %1.</source>
        <translation>Il comando è terminato con il codice %1.</translation>
    </message>
    <message>
        <source>No se pudo preparar el diálogo de contraseña.</source>
        <translation>Impossibile preparare la richiesta della password.</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta %1.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>No se pudo escribir %1.</source>
        <translation>Impossibile scrivere %1.</translation>
    </message>
</context>
<context>
    <name>ExtractUi</name>
    <message>
        <source>Extraer</source>
        <translation>Estrai</translation>
    </message>
    <message>
        <source>Se canceló la extracción. Lo extraído hasta ese momento quedó en la carpeta; Edición → Deshacer lo manda a la papelera.</source>
        <translation>L’estrazione è stata annullata. Quanto estratto fino a quel momento è rimasto nella cartella; Modifica → Annulla lo sposta nel cestino.</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta %1.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message numerus="yes">
        <source>En la carpeta ya existe(n) %Ln elemento(s) con el mismo nombre:</source>
        <translation>
            <numerusform>Nella cartella esiste già %Ln elemento con lo stesso nome:</numerusform>
            <numerusform>Nella cartella esistono già %Ln elementi con lo stesso nome:</numerusform>
        </translation>
    </message>
    <message>
        <source>  … y %1 más</source>
        <translation>  … e altri %1</translation>
    </message>
    <message>
        <source>Extraer en una subcarpeta</source>
        <translation>Estrai in una sottocartella</translation>
    </message>
    <message>
        <source>Mantener ambos</source>
        <translation>Mantieni entrambi</translation>
    </message>
</context>
<context>
    <name>FileOps</name>
    <message>
        <source>No se pudo leer %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>No se pudo crear %1: %2</source>
        <translation>Impossibile creare %1: %2</translation>
    </message>
    <message>
        <source>No se pudo copiar %1: %2</source>
        <translation>Impossibile copiare %1: %2</translation>
    </message>
    <message>
        <source>No se pudo copiar el enlace %1</source>
        <translation>Impossibile copiare il collegamento %1</translation>
    </message>
    <message>
        <source>Sin permiso de lectura: %1</source>
        <translation>Nessun permesso di lettura: %1</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta %1</source>
        <translation>Impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>Se omitió %1: no es un archivo común</source>
        <translation>%1 saltato: non è un file normale</translation>
    </message>
    <message>
        <source>No se pudo eliminar %1</source>
        <translation>Impossibile eliminare %1</translation>
    </message>
    <message>
        <source>Se conservó %1: cambió después de copiarse</source>
        <translation>%1 conservato: è cambiato dopo essere stato copiato</translation>
    </message>
    <message>
        <source>No se pudo restaurar %1 desde la papelera</source>
        <translation>Impossibile ripristinare %1 dal cestino</translation>
    </message>
    <message>
        <source>Ya existe %1</source>
        <translation>%1 esiste già</translation>
    </message>
    <message>
        <source>%1 se copió a %2, pero el original no pudo eliminarse</source>
        <translation>%1 è stato copiato in %2, ma non è stato possibile eliminare l’originale</translation>
    </message>
    <message>
        <source>No se pudo reemplazar %1: no se pudo enviar a la papelera</source>
        <translation>Impossibile sostituire %1: non è stato possibile spostarlo nel cestino</translation>
    </message>
    <message>
        <source>No se pudieron cambiar los permisos de %1</source>
        <translation>Impossibile cambiare i permessi di %1</translation>
    </message>
    <message>
        <source>  … y %1 más</source>
        <translation>  … e altri %1</translation>
    </message>
    <message>
        <source>Un disco o un volumen montado no se puede eliminar ni mover:</source>
        <translation>Un disco o un volume montato non può essere né eliminato né spostato:</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>Ya existe(n) %Ln elemento(s) con el mismo nombre en el destino:</source>
        <translation>
            <numerusform>Nella destinazione esiste già %Ln elemento con lo stesso nome:</numerusform>
            <numerusform>Nella destinazione esistono già %Ln elementi con lo stesso nome:</numerusform>
        </translation>
    </message>
    <message>
        <source>«Reemplazar» envía los existentes a la papelera.</source>
        <translation>«Sostituisci» sposta gli elementi esistenti nel cestino.</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Mantener ambos</source>
        <translation>Mantieni entrambi</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Mover</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>La carpeta destino no existe: %1</source>
        <translation>La cartella di destinazione non esiste: %1</translation>
    </message>
    <message>
        <source>No existe: %1</source>
        <translation>Non esiste: %1</translation>
    </message>
    <message>
        <source>No se puede copiar ni mover la carpeta «%1» dentro de sí misma</source>
        <translation>Impossibile copiare o spostare la cartella «%1» dentro sé stessa</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>Preparando…</source>
        <translation>Preparazione…</translation>
    </message>
    <message>
        <source>«%1» ya existe.
¿Reemplazarlo? El archivo actual se enviará a la papelera.</source>
        <translation>«%1» esiste già.
Sostituirlo? Il file attuale verrà spostato nel cestino.</translation>
    </message>
    <message>
        <source>No se pudo enviar «%1» a la papelera; no se reemplazó.</source>
        <translation>Impossibile spostare «%1» nel cestino; non è stato sostituito.</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Elimina</translation>
    </message>
    <message numerus="yes">
        <source>No se pudo enviar a la papelera %Ln elemento(s):</source>
        <translation>
            <numerusform>Impossibile spostare nel cestino %Ln elemento:</numerusform>
            <numerusform>Impossibile spostare nel cestino %Ln elementi:</numerusform>
        </translation>
    </message>
    <message>
        <source>¿Eliminarlos definitivamente? Esta acción no se puede deshacer.</source>
        <translation>Eliminarli definitivamente? Questa azione non può essere annullata.</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Elimina definitivamente</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente «%1»?</source>
        <translation>Eliminare definitivamente «%1»?</translation>
    </message>
    <message numerus="yes">
        <source>¿Eliminar definitivamente %Ln elemento(s)?</source>
        <translation>
            <numerusform>Eliminare definitivamente %Ln elemento?</numerusform>
            <numerusform>Eliminare definitivamente %Ln elementi?</numerusform>
        </translation>
    </message>
    <message>
        <source>No pasa por la papelera: esta acción no se puede deshacer.</source>
        <translation>Senza passare dal cestino: questa azione non può essere annullata.</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Apri</translation>
    </message>
    <message numerus="yes">
        <source>¿Abrir %Ln elementos a la vez?</source>
        <translation>
            <numerusform>Aprire %Ln elemento?</numerusform>
            <numerusform>Aprire %Ln elementi contemporaneamente?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… y %Ln error(es) más</source>
        <translation>
            <numerusform>… e %Ln altro errore</numerusform>
            <numerusform>… e altri %Ln errori</numerusform>
        </translation>
    </message>
    <message>
        <source>La operación terminó con errores:</source>
        <translation>L’operazione è terminata con errori:</translation>
    </message>
    <message>
        <source>Trabajando…</source>
        <translation>Elaborazione in corso…</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Crear directorio</source>
        <translation>Crea cartella</translation>
    </message>
    <message>
        <source>Nombre de carpeta no válido: %1</source>
        <translation>Nome di cartella non valido: %1</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta %1: %2</source>
        <translation>Impossibile creare la cartella %1: %2</translation>
    </message>
    <message>
        <source>No se eliminó la carpeta %1: ya no está vacía</source>
        <translation>La cartella %1 non è stata eliminata: non è più vuota</translation>
    </message>
    <message>
        <source>Deshacer: crear directorio</source>
        <translation>Annulla: crea cartella</translation>
    </message>
    <message>
        <source>Deshacer: crear archivo</source>
        <translation>Annulla: crea file</translation>
    </message>
    <message>
        <source>No se pudo enviar a la papelera: %1</source>
        <translation>Impossibile spostare nel cestino: %1</translation>
    </message>
    <message>
        <source>No se pudo recuperar de la papelera: %1</source>
        <translation>Impossibile recuperare dal cestino: %1</translation>
    </message>
    <message>
        <source>Deshacer: eliminar</source>
        <translation>Annulla: elimina</translation>
    </message>
    <message>
        <source>Deshacer: renombrar</source>
        <translation>Annulla: rinomina</translation>
    </message>
    <message>
        <source>Rehacer: mover</source>
        <translation>Ripeti: sposta</translation>
    </message>
    <message>
        <source>Rehacer: copiar</source>
        <translation>Ripeti: copia</translation>
    </message>
    <message>
        <source>Deshacer: mover</source>
        <translation>Annulla: sposta</translation>
    </message>
    <message>
        <source>Deshacer: copiar</source>
        <translation>Annulla: copia</translation>
    </message>
    <message>
        <source>ya existe un elemento con ese nombre</source>
        <translation>esiste già un elemento con quel nome</translation>
    </message>
    <message>
        <source>No se pudo renombrar «%1» a «%2»: %3.</source>
        <translation>Impossibile rinominare «%1» in «%2»: %3.</translation>
    </message>
</context>
<context>
    <name>FilePanel</name>
    <message>
        <source>Cortar</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Nueva pestaña (Ctrl+T)</source>
        <translation>Nuova scheda (Ctrl+T)</translation>
    </message>
    <message>
        <source>Ruta…</source>
        <translation>Percorso…</translation>
    </message>
    <message>
        <source>Ir</source>
        <translation>Vai</translation>
    </message>
    <message>
        <source>Mostrar/ocultar árbol de directorios</source>
        <translation>Mostra/nascondi l’albero delle cartelle</translation>
    </message>
    <message>
        <source>Deshacer</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Rehacer</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>Livello superiore</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Detalles</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>Icone</translation>
    </message>
    <message>
        <source>Íconos por fecha</source>
        <translation>Icone per data</translation>
    </message>
    <message>
        <source>Deshacer: </source>
        <translation>Annulla: </translation>
    </message>
    <message>
        <source>Rehacer: </source>
        <translation>Ripeti: </translation>
    </message>
    <message>
        <source>Ruta</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>No existe la carpeta «%1».</source>
        <translation>La cartella «%1» non esiste.</translation>
    </message>
    <message>
        <source>(vacío)</source>
        <translation>(vuota)</translation>
    </message>
    <message>
        <source>Carpeta</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>¿Enviar a la papelera «%1»?</source>
        <translation>Spostare «%1» nel cestino?</translation>
    </message>
    <message numerus="yes">
        <source>¿Enviar a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>Spostare %Ln elemento nel cestino?</numerusform>
            <numerusform>Spostare %Ln elementi nel cestino?</numerusform>
        </translation>
    </message>
    <message>
        <source>Enviar a la papelera</source>
        <translation>Sposta nel cestino</translation>
    </message>
    <message>
        <source>Sí</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Elimina definitivamente</translation>
    </message>
    <message numerus="yes">
        <source>¿Eliminar definitivamente %Ln elemento(s)?</source>
        <translation>
            <numerusform>Eliminare definitivamente %Ln elemento?</numerusform>
            <numerusform>Eliminare definitivamente %Ln elementi?</numerusform>
        </translation>
    </message>
    <message>
        <source>No pasa por la papelera: esta acción no se puede deshacer.</source>
        <translation>Senza passare dal cestino: questa azione non può essere annullata.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>eliminar</source>
        <translation>eliminare</translation>
    </message>
    <message>
        <source>renombrar</source>
        <translation>rinominare</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Abrir en nueva pestaña</source>
        <translation>Apri in una nuova scheda</translation>
    </message>
    <message>
        <source>Agregar a Accesos</source>
        <translation>Aggiungi a Risorse</translation>
    </message>
    <message>
        <source>Abrir con</source>
        <translation>Apri con</translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation>Copia percorso</translation>
    </message>
    <message>
        <source>Copiar nombre</source>
        <translation>Copia nome</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Rinomina</translation>
    </message>
    <message numerus="yes">
        <source>Renombrar %Ln elementos…</source>
        <translation>
            <numerusform>Rinomina %Ln elemento…</numerusform>
            <numerusform>Rinomina %Ln elementi…</numerusform>
        </translation>
    </message>
    <message>
        <source>Convertir formato…</source>
        <translation>Converti formato…</translation>
    </message>
    <message>
        <source>Extraer aquí</source>
        <translation>Estrai qui</translation>
    </message>
    <message>
        <source>Extraer en «%1»</source>
        <translation>Estrai in «%1»</translation>
    </message>
    <message>
        <source>Extraer cada uno en su carpeta</source>
        <translation>Estrai ciascuno nella sua cartella</translation>
    </message>
    <message>
        <source>Comprimir</source>
        <translation>Comprimi</translation>
    </message>
    <message>
        <source>Enviar</source>
        <translation>Invia a</translation>
    </message>
    <message>
        <source>Por correo electrónico…</source>
        <translation>Per email…</translation>
    </message>
    <message>
        <source>No hay métodos disponibles</source>
        <translation>Nessun metodo disponibile</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Abrir terminal aquí</source>
        <translation>Apri terminale qui</translation>
    </message>
    <message>
        <source>Abrir terminal como administrador</source>
        <translation>Apri terminale come amministratore</translation>
    </message>
    <message>
        <source>Crear nuevo</source>
        <translation>Crea nuovo</translation>
    </message>
    <message>
        <source>Carpeta…</source>
        <translation>Cartella…</translation>
    </message>
    <message>
        <source>Archivo de texto…</source>
        <translation>File di testo…</translation>
    </message>
    <message>
        <source>Archivo vacío…</source>
        <translation>File vuoto…</translation>
    </message>
    <message>
        <source>Desde una plantilla</source>
        <translation>Da un modello</translation>
    </message>
    <message>
        <source>Pegar archivos</source>
        <translation>Incolla file</translation>
    </message>
    <message>
        <source>Guardar portapapeles como…</source>
        <translation>Salva appunti come…</translation>
    </message>
    <message>
        <source>Vista previa</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Propiedades de esta carpeta</source>
        <translation>Proprietà di questa cartella</translation>
    </message>
    <message>
        <source>Analizar espacio…</source>
        <translation>Analizza spazio su disco…</translation>
    </message>
    <message>
        <source>Ver archivos ocultos en este panel</source>
        <translation>Mostra i file nascosti in questo pannello</translation>
    </message>
    <message>
        <source>Descargar…</source>
        <translation>Scarica…</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Copiar ruta remota</source>
        <translation>Copia percorso remoto</translation>
    </message>
    <message>
        <source>Subir archivos aquí…</source>
        <translation>Carica file qui…</translation>
    </message>
    <message>
        <source>Subir una carpeta…</source>
        <translation>Carica una cartella…</translation>
    </message>
    <message>
        <source>Listando %1…</source>
        <translation>Lettura di %1…</translation>
    </message>
    <message>
        <source>archivo</source>
        <translation>archivio</translation>
    </message>
    <message>
        <source>Nombre del archivo resultante:</source>
        <translation>Nome dell’archivio da creare:</translation>
    </message>
    <message>
        <source>Ya existe «%1». ¿Reemplazarlo?</source>
        <translation>«%1» esiste già. Sostituirlo?</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Comprimiendo %1…</source>
        <translation>Compressione di %1…</translation>
    </message>
    <message>
        <source>comprimir</source>
        <translation>comprimere</translation>
    </message>
    <message>
        <source>Listo: %1</source>
        <translation>Completato: %1</translation>
    </message>
    <message>
        <source>No se pudo crear el archivo comprimido:
%1</source>
        <translation>Impossibile creare l’archivio:
%1</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>crear la carpeta</source>
        <translation>creare la cartella</translation>
    </message>
    <message>
        <source>Nuevo archivo de texto</source>
        <translation>Nuovo file di testo</translation>
    </message>
    <message>
        <source>nuevo.txt</source>
        <translation>nuovo.txt</translation>
    </message>
    <message>
        <source>Nuevo archivo vacío</source>
        <translation>Nuovo file vuoto</translation>
    </message>
    <message>
        <source>crear el archivo</source>
        <translation>creare il file</translation>
    </message>
    <message>
        <source>«%1» ya existe.</source>
        <translation>«%1» esiste già.</translation>
    </message>
    <message>
        <source>No se pudo crear «%1»: %2</source>
        <translation>Impossibile creare «%1»: %2</translation>
    </message>
    <message>
        <source>Convertir a %1</source>
        <translation>Converti in %1</translation>
    </message>
    <message>
        <source>Nombre del archivo destino:</source>
        <translation>Nome del file di destinazione:</translation>
    </message>
    <message>
        <source>Conversión</source>
        <translation>Conversione</translation>
    </message>
    <message>
        <source>El archivo destino es el mismo que el original.
Elija otro nombre para no perder el original.</source>
        <translation>Il file di destinazione coincide con l’originale.
Scegliere un altro nome per non perdere l’originale.</translation>
    </message>
    <message>
        <source>La carpeta «%1» no existe.</source>
        <translation>La cartella «%1» non esiste.</translation>
    </message>
    <message>
        <source>«%1» no es un nombre válido.</source>
        <translation>«%1» non è un nome valido.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln elemento(s) — %1 sel., %2</source>
        <translation>
            <numerusform>%Ln elemento — %1 sel., %2</numerusform>
            <numerusform>%Ln elementi — %1 sel., %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Sin aplicaciones disponibles</source>
        <translation>Nessuna applicazione disponibile</translation>
    </message>
    <message>
        <source>Otra aplicación…</source>
        <translation>Altra applicazione…</translation>
    </message>
    <message>
        <source>Aplicación por defecto (xdg-open)</source>
        <translation>Applicazione predefinita (xdg-open)</translation>
    </message>
    <message>
        <source>No se encontró ningún emulador de terminal.</source>
        <translation>Non è stato trovato alcun emulatore di terminale.</translation>
    </message>
    <message>
        <source>Con otra aplicación…</source>
        <translation>Con un’altra applicazione…</translation>
    </message>
    <message>
        <source>Subiendo… %1 %</source>
        <translation>Caricamento… %1%</translation>
    </message>
    <message>
        <source>Error SFTP: %1</source>
        <translation>Errore SFTP: %1</translation>
    </message>
    <message>
        <source>Error FTP: %1</source>
        <translation>Errore FTP: %1</translation>
    </message>
    <message>
        <source>Conectando con %1…</source>
        <translation>Connessione a %1…</translation>
    </message>
    <message>
        <source>Servidor SSH desconocido</source>
        <translation>Server SSH sconosciuto</translation>
    </message>
    <message>
        <source>Es la primera vez que se conecta a %1, así que no se puede confirmar que sea el servidor correcto.</source>
        <translation>È la prima connessione a %1, quindi non è possibile confermare che si tratti del server giusto.</translation>
    </message>
    <message>
        <source>Huella de la clave %1:
%2

Compárela con la del servidor (allí: ssh-keygen -lf /etc/ssh/ssh_host_%3_key.pub). ¿Confiar en este servidor y recordar su clave?</source>
        <translation>Impronta della chiave %1:
%2

Confrontarla con quella del server (sul server: ssh-keygen -lf /etc/ssh/ssh_host_%3_key.pub). Fidarsi di questo server e memorizzarne la chiave?</translation>
    </message>
    <message>
        <source>Frase de paso de la clave %1:</source>
        <translation>Passphrase della chiave %1:</translation>
    </message>
    <message>
        <source>La frase de paso no era correcta.</source>
        <translation>La passphrase non era corretta.</translation>
    </message>
    <message>
        <source>Clave SSH protegida</source>
        <translation>Chiave SSH protetta</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Modificato</translation>
    </message>
    <message>
        <source>Directorio</source>
        <translation>Cartella</translation>
    </message>
    <message numerus="yes">
        <source>%Ln ítem(s) — %1</source>
        <translation>
            <numerusform>%Ln elemento — %1</numerusform>
            <numerusform>%Ln elementi — %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Error al descargar: %1</source>
        <translation>Errore durante lo scaricamento: %1</translation>
    </message>
    <message>
        <source>nombre no válido</source>
        <translation>nome non valido</translation>
    </message>
    <message>
        <source>Descargando %1…</source>
        <translation>Scaricamento di %1…</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>«%1» es un programa o un lanzador: se abre como texto</source>
        <translation>«%1» è un programma o un lanciatore: viene aperto come testo</translation>
    </message>
    <message>
        <source>«%1» es un programa o un lanzador y no hay un editor de texto para abrirlo</source>
        <translation>«%1» è un programma o un lanciatore e non c’è un editor di testo per aprirlo</translation>
    </message>
    <message>
        <source>Guardar archivo remoto</source>
        <translation>Salva file remoto</translation>
    </message>
    <message>
        <source>Descarga completa: %1</source>
        <translation>Scaricamento completato: %1</translation>
    </message>
    <message>
        <source>Ya existen en el servidor</source>
        <translation>Già presenti sul server</translation>
    </message>
    <message>
        <source>Estos archivos ya están en el servidor:
%1

¿Reemplazarlos?</source>
        <translation>Questi file sono già sul server:
%1

Sostituirli?</translation>
    </message>
    <message>
        <source>Omitirlos</source>
        <translation>Saltali</translation>
    </message>
    <message>
        <source>Subiendo…</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <source>Subir archivos</source>
        <translation>Carica file</translation>
    </message>
    <message>
        <source>Subiendo %1 (%2 de %3)…</source>
        <translation>Caricamento di %1 (%2 di %3)…</translation>
    </message>
    <message>
        <source>No se pudieron subir:
%1</source>
        <translation>Impossibile caricare:
%1</translation>
    </message>
    <message numerus="yes">
        <source>Subida completa: %Ln archivo(s)</source>
        <translation>
            <numerusform>Caricamento completato: %Ln file</numerusform>
            <numerusform>Caricamento completato: %Ln file</numerusform>
        </translation>
    </message>
    <message>
        <source>Nuevo nombre:</source>
        <translation>Nuovo nome:</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Error al renombrar: %1</source>
        <translation>Errore durante la rinomina: %1</translation>
    </message>
    <message>
        <source>Subir a %1</source>
        <translation>Carica su %1</translation>
    </message>
    <message>
        <source>«%1» no es un nombre de archivo válido.</source>
        <translation>«%1» non è un nome di file valido.</translation>
    </message>
    <message>
        <source>«%1» es la plantilla misma: elija otro nombre.</source>
        <translation>«%1» è il modello stesso: scegliere un altro nome.</translation>
    </message>
    <message>
        <source>Creando «%1»…</source>
        <translation>Creazione di «%1»…</translation>
    </message>
    <message>
        <source>No se pudo crear %1.</source>
        <translation>Impossibile creare %1.</translation>
    </message>
    <message>
        <source>⚠  Modo ROOT activo  —  los cambios afectan al sistema  ⚠</source>
        <translation>⚠  Modalità ROOT attiva  —  le modifiche riguardano il sistema  ⚠</translation>
    </message>
    <message>
        <source>Desactivar</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Ejecutando como root: %1…</source>
        <translation>Esecuzione come root: %1…</translation>
    </message>
    <message>
        <source>Listo (root): %1</source>
        <translation>Completato (root): %1</translation>
    </message>
    <message>
        <source>Cancelado: %1</source>
        <translation>Annullato: %1</translation>
    </message>
    <message>
        <source>Falló (root): %1</source>
        <translation>Non riuscito (root): %1</translation>
    </message>
    <message>
        <source>Modo root</source>
        <translation>Modalità root</translation>
    </message>
    <message>
        <source>No se pudo %1 como root:
%2</source>
        <translation>Impossibile %1 come root:
%2</translation>
    </message>
    <message>
        <source>El modo root no está disponible desde este panel.
Use &apos;Abrir terminal como administrador&apos; para operaciones elevadas.</source>
        <translation>La modalità root non è disponibile da questo pannello.
Usare «Apri terminale come amministratore» per le operazioni che richiedono privilegi elevati.</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1»: %2.</source>
        <translation>Impossibile aprire «%1»: %2.</translation>
    </message>
    <message numerus="yes">
        <source>… y %Ln carpeta(s) más</source>
        <translation>
            <numerusform>… e %Ln altra cartella</numerusform>
            <numerusform>… e altre %Ln cartelle</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FtpBackend</name>
    <message>
        <source>Buscando la dirección de %1…</source>
        <translation>Ricerca dell’indirizzo di %1…</translation>
    </message>
    <message>
        <source>Abriendo la conexión TCP…</source>
        <translation>Apertura della connessione TCP…</translation>
    </message>
    <message>
        <source>Conectando con %1:%2…</source>
        <translation>Connessione a %1:%2…</translation>
    </message>
    <message>
        <source>Conexión cerrada por el servidor</source>
        <translation>Connessione chiusa dal server</translation>
    </message>
    <message>
        <source>Conexión establecida con %1:%2; se espera la bienvenida del servidor</source>
        <translation>Connesso a %1:%2; in attesa del messaggio di benvenuto del server</translation>
    </message>
    <message>
        <source>El servidor envió una respuesta demasiado larga</source>
        <translation>Il server ha inviato una risposta troppo lunga</translation>
    </message>
    <message>
        <source>Error de conexión TCP</source>
        <translation>Errore di connessione TCP</translation>
    </message>
    <message>
        <source>Tiempo de espera agotado</source>
        <translation>Tempo di attesa scaduto</translation>
    </message>
    <message>
        <source>El usuario o la contraseña contienen saltos de línea o caracteres nulos</source>
        <translation>Il nome utente o la password contengono interruzioni di riga o caratteri nulli</translation>
    </message>
    <message>
        <source>Bienvenida inesperada: %1</source>
        <translation>Messaggio di benvenuto inatteso: %1</translation>
    </message>
    <message>
        <source>Error de usuario (%1): %2</source>
        <translation>Errore del nome utente (%1): %2</translation>
    </message>
    <message>
        <source>Acceso denegado (%1): %2</source>
        <translation>Accesso negato (%1): %2</translation>
    </message>
    <message>
        <source>El servidor no acepta el modo binario (TYPE I): %1</source>
        <translation>Il server non accetta la modalità binaria (TYPE I): %1</translation>
    </message>
    <message>
        <source>No se entendió la respuesta a EPSV: se usa PASV</source>
        <translation>Risposta a EPSV non comprensibile: viene usato PASV</translation>
    </message>
    <message>
        <source>El servidor no admite EPSV: se usa PASV</source>
        <translation>Il server non supporta EPSV: viene usato PASV</translation>
    </message>
    <message>
        <source>Error PASV (%1): %2</source>
        <translation>Errore PASV (%1): %2</translation>
    </message>
    <message>
        <source>Error PASV para subida (%1): %2</source>
        <translation>Errore PASV per il caricamento (%1): %2</translation>
    </message>
    <message>
        <source>Error PASV para descarga (%1): %2</source>
        <translation>Errore PASV per lo scaricamento (%1): %2</translation>
    </message>
    <message>
        <source>Respuesta PASV inválida: %1</source>
        <translation>Risposta PASV non valida: %1</translation>
    </message>
    <message>
        <source>Error MKD (%1): %2</source>
        <translation>Errore MKD (%1): %2</translation>
    </message>
    <message>
        <source>Error al eliminar (%1): %2</source>
        <translation>Errore durante l’eliminazione (%1): %2</translation>
    </message>
    <message>
        <source>Error RNFR (%1): %2</source>
        <translation>Errore RNFR (%1): %2</translation>
    </message>
    <message>
        <source>Error RNTO (%1): %2</source>
        <translation>Errore RNTO (%1): %2</translation>
    </message>
    <message>
        <source>Sesión iniciada como %1</source>
        <translation>Accesso eseguito come %1</translation>
    </message>
    <message>
        <source>El servidor cerró la conexión por inactividad (%1): se vuelve a conectar al usarla</source>
        <translation>Il server ha chiuso la connessione inattiva (%1): verrà ristabilita al prossimo utilizzo</translation>
    </message>
    <message>
        <source>El servidor había cerrado la conexión: se vuelve a conectar</source>
        <translation>Il server aveva chiuso la connessione: nuova connessione in corso</translation>
    </message>
    <message>
        <source>No hay conexión con el servidor</source>
        <translation>Nessuna connessione al server</translation>
    </message>
    <message>
        <source>La ruta contiene saltos de línea o caracteres nulos: %1</source>
        <translation>Il percorso contiene interruzioni di riga o caratteri nulli: %1</translation>
    </message>
    <message>
        <source>No se puede escribir: %1</source>
        <translation>Impossibile scrivere: %1</translation>
    </message>
    <message>
        <source>No se puede leer: %1</source>
        <translation>Impossibile leggere: %1</translation>
    </message>
    <message>
        <source>Conexión de datos con %1:%2</source>
        <translation>Connessione dati con %1:%2</translation>
    </message>
    <message>
        <source>Error de transferencia (%1): %2</source>
        <translation>Errore di trasferimento (%1): %2</translation>
    </message>
    <message>
        <source>No se pudo listar (%1): %2</source>
        <translation>Impossibile elencare il contenuto (%1): %2</translation>
    </message>
    <message>
        <source>Error STOR (%1): %2</source>
        <translation>Errore STOR (%1): %2</translation>
    </message>
    <message>
        <source>Error RETR (%1): %2</source>
        <translation>Errore RETR (%1): %2</translation>
    </message>
    <message>
        <source>El listado de %1 es demasiado grande</source>
        <translation>L’elenco di %1 è troppo grande</translation>
    </message>
    <message>
        <source>No se pudo poner el archivo subido en su sitio (%1): %2</source>
        <translation>Impossibile mettere al suo posto il file caricato (%1): %2</translation>
    </message>
    <message>
        <source>El original quedó como %1.</source>
        <translation>L’originale è stato conservato come %1.</translation>
    </message>
    <message>
        <source>Listado de %1 recibido</source>
        <translation>Elenco di %1 ricevuto</translation>
    </message>
    <message>
        <source>La subida de %1 se interrumpió: el original quedó como %2</source>
        <translation>Il caricamento di %1 si è interrotto: l’originale è stato conservato come %2</translation>
    </message>
    <message>
        <source>La subida de %1 se interrumpió: su archivo parcial %2 quedó en el servidor</source>
        <translation>Il caricamento di %1 si è interrotto: il suo file parziale %2 è rimasto sul server</translation>
    </message>
    <message>
        <source>Se borró el archivo parcial %1</source>
        <translation>Il file parziale %1 è stato eliminato</translation>
    </message>
    <message>
        <source>No se pudo borrar el archivo parcial %1: %2</source>
        <translation>Impossibile eliminare il file parziale %1: %2</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Ayuda</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>No se encontró nada.</source>
        <translation>Nessun risultato.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln tema(s) encontrado(s).</source>
        <translation>
            <numerusform>%Ln argomento trovato.</numerusform>
            <numerusform>%Ln argomenti trovati.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ayuda — Ombrelune Tessarine</source>
        <translation>Guida — Ombrelune Tessarine</translation>
    </message>
    <message>
        <source>Contenido</source>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Escriba para ir al término…</source>
        <translation>Digitare per andare al termine…</translation>
    </message>
    <message>
        <source>Palabras o «frase entre comillas»</source>
        <translation>Parole o «frase tra virgolette»</translation>
    </message>
    <message>
        <source>Buscar en todo el manual</source>
        <translation>Cerca in tutto il manuale</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>LayoutConfig</name>
    <message>
        <source>Un panel</source>
        <translation>Un pannello</translation>
    </message>
    <message>
        <source>Dos paneles (horizontal)</source>
        <translation>Due pannelli (affiancati)</translation>
    </message>
    <message>
        <source>Dos paneles (vertical)</source>
        <translation>Due pannelli (sovrapposti)</translation>
    </message>
    <message>
        <source>Tres paneles (derecha)</source>
        <translation>Tre pannelli (a destra)</translation>
    </message>
    <message>
        <source>Tres paneles (izquierda)</source>
        <translation>Tre pannelli (a sinistra)</translation>
    </message>
    <message>
        <source>Tres paneles (arriba)</source>
        <translation>Tre pannelli (in alto)</translation>
    </message>
    <message>
        <source>Tres paneles (abajo)</source>
        <translation>Tre pannelli (in basso)</translation>
    </message>
    <message>
        <source>Cuatro paneles (horizontal)</source>
        <translation>Quattro pannelli (affiancati)</translation>
    </message>
    <message>
        <source>Cuatro paneles (vertical)</source>
        <translation>Quattro pannelli (sovrapposti)</translation>
    </message>
    <message>
        <source>Cuatro paneles (grilla)</source>
        <translation>Quattro pannelli (griglia)</translation>
    </message>
    <message>
        <source>Cuatro paneles (ancho arriba)</source>
        <translation>Quattro pannelli (largo in alto)</translation>
    </message>
    <message>
        <source>Cuatro paneles (ancho abajo)</source>
        <translation>Quattro pannelli (largo in basso)</translation>
    </message>
    <message>
        <source>Cuatro paneles (ancho izquierda)</source>
        <translation>Quattro pannelli (largo a sinistra)</translation>
    </message>
    <message>
        <source>Cuatro paneles (ancho derecha)</source>
        <translation>Quattro pannelli (largo a destra)</translation>
    </message>
    <message>
        <source>Tres paneles (horizontal)</source>
        <translation>Tre pannelli (affiancati)</translation>
    </message>
    <message>
        <source>Tres paneles (vertical)</source>
        <translation>Tre pannelli (sovrapposti)</translation>
    </message>
    <message>
        <source>Cuatro paneles (dos columnas y derecha partida)</source>
        <translation>Quattro pannelli (due colonne e destra divisa)</translation>
    </message>
    <message>
        <source>Cuatro paneles (izquierda partida y dos columnas)</source>
        <translation>Quattro pannelli (sinistra divisa e due colonne)</translation>
    </message>
    <message>
        <source>Cuatro paneles (arriba partido y dos filas)</source>
        <translation>Quattro pannelli (alto diviso e due righe)</translation>
    </message>
    <message>
        <source>Cuatro paneles (dos filas y abajo partido)</source>
        <translation>Quattro pannelli (due righe e basso diviso)</translation>
    </message>
</context>
<context>
    <name>LayoutPickerWidget</name>
    <message>
        <source>1 panel</source>
        <translation>1 pannello</translation>
    </message>
    <message>
        <source>2 paneles</source>
        <translation>2 pannelli</translation>
    </message>
    <message>
        <source>3 paneles</source>
        <translation>3 pannelli</translation>
    </message>
    <message>
        <source>4 paneles</source>
        <translation>4 pannelli</translation>
    </message>
</context>
<context>
    <name>LocalBackend</name>
    <message>
        <source>Directorio no encontrado: %1</source>
        <translation>Cartella non trovata: %1</translation>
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
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Esa conexión SSH ya está cerrada</source>
        <translation>Questa connessione SSH è già chiusa</translation>
    </message>
    <message>
        <source>Copiar a…</source>
        <translation>Copia in…</translation>
    </message>
    <message>
        <source>Mover a…</source>
        <translation>Sposta in…</translation>
    </message>
    <message>
        <source>Enviar a la papelera</source>
        <translation>Sposta nel cestino</translation>
    </message>
    <message numerus="yes">
        <source>¿Enviar a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>Spostare %Ln elemento nel cestino?</numerusform>
            <numerusform>Spostare %Ln elementi nel cestino?</numerusform>
        </translation>
    </message>
    <message>
        <source>Sí</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>«%1» no es un nombre de carpeta válido.</source>
        <translation>«%1» non è un nome di cartella valido.</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Barra principale</translation>
    </message>
    <message>
        <source>Paneles ▾</source>
        <translation>Pannelli ▾</translation>
    </message>
    <message>
        <source>Distribución de paneles</source>
        <translation>Disposizione dei pannelli</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edición</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Vista</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Herramientas</source>
        <translation>S&amp;trumenti</translation>
    </message>
    <message>
        <source>&amp;Preferencias</source>
        <translation>&amp;Preferenze</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>A&amp;yuda</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Rehacer</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Enviar a la papelera</source>
        <translation>&amp;Sposta nel cestino</translation>
    </message>
    <message>
        <source>Eliminar de&amp;finitivamente</source>
        <translation>Elimina &amp;definitivamente</translation>
    </message>
    <message>
        <source>Re&amp;nombrar</source>
        <translation>Rino&amp;mina</translation>
    </message>
    <message>
        <source>Nueva car&amp;peta</source>
        <translation>&amp;Nuova cartella</translation>
    </message>
    <message>
        <source>Seleccionar &amp;todo</source>
        <translation>Seleziona &amp;tutto</translation>
    </message>
    <message>
        <source>&amp;Invertir selección</source>
        <translation>&amp;Inverti selezione</translation>
    </message>
    <message>
        <source>&amp;Detalles</source>
        <translation>&amp;Dettagli</translation>
    </message>
    <message>
        <source>&amp;Lista</source>
        <translation>&amp;Elenco</translation>
    </message>
    <message>
        <source>&amp;Íconos</source>
        <translation>&amp;Icone</translation>
    </message>
    <message>
        <source>Íconos por &amp;fecha</source>
        <translation>Icone per da&amp;ta</translation>
    </message>
    <message>
        <source>&amp;Vista previa</source>
        <translation>&amp;Anteprima</translation>
    </message>
    <message>
        <source>&amp;Buscar…</source>
        <translation>&amp;Cerca…</translation>
    </message>
    <message>
        <source>Renombrado por &amp;lotes…</source>
        <translation>Rinomina in &amp;blocco…</translation>
    </message>
    <message>
        <source>&amp;Conectar FTP…</source>
        <translation>Connetti &amp;FTP…</translation>
    </message>
    <message>
        <source>Eventos de la conexión FTP</source>
        <translation>Eventi della connessione FTP</translation>
    </message>
    <message>
        <source>Servidores &amp;SSH…</source>
        <translation>Server &amp;SSH…</translation>
    </message>
    <message>
        <source>&amp;Pegar como archivo…</source>
        <translation>&amp;Incolla come file…</translation>
    </message>
    <message>
        <source>Con&amp;vertir archivos…</source>
        <translation>Con&amp;verti file…</translation>
    </message>
    <message>
        <source>Analizar espacio en &amp;disco…</source>
        <translation>Analizza spazio su &amp;disco…</translation>
    </message>
    <message>
        <source>Mostrar archivos &amp;ocultos</source>
        <translation>Mostra file &amp;nascosti</translation>
    </message>
    <message>
        <source>Modo &amp;nocturno</source>
        <translation>Modalità &amp;scura</translation>
    </message>
    <message>
        <source>&amp;Preferencias…</source>
        <translation>&amp;Preferenze…</translation>
    </message>
    <message>
        <source>&amp;Ayuda…</source>
        <translation>&amp;Guida…</translation>
    </message>
    <message>
        <source>Árbol</source>
        <translation>Albero</translation>
    </message>
    <message>
        <source>Vista previa — Ombrelune Tessarine</source>
        <translation>Anteprima — Ombrelune Tessarine</translation>
    </message>
    <message>
        <source>Conexión remota FTP</source>
        <translation>Connessione remota FTP</translation>
    </message>
    <message>
        <source>Servidores SSH</source>
        <translation>Server SSH</translation>
    </message>
    <message>
        <source>Acerca de Ombrelune Tessarine</source>
        <translation>Informazioni su Ombrelune Tessarine</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ombrelune Tessarine&lt;/b&gt; v%1&lt;br&gt;Administrador de archivos multi-panel</source>
        <translation>&lt;b&gt;Ombrelune Tessarine&lt;/b&gt; v%1&lt;br&gt;Gestore di file a più pannelli</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>La carpeta original ya no existe; se muestra %1</source>
        <translation>La cartella originale non esiste più; viene mostrata %1</translation>
    </message>
    <message>
        <source>Operaciones en curso</source>
        <translation>Operazioni in corso</translation>
    </message>
    <message>
        <source>Hay copias o movimientos de archivos en curso.
Si los cancela, lo ya copiado queda en el destino.</source>
        <translation>Sono in corso copie o spostamenti di file.
Annullandoli, quanto già copiato resta nella destinazione.</translation>
    </message>
    <message>
        <source>Esperar y salir</source>
        <translation>Attendi ed esci</translation>
    </message>
    <message>
        <source>Cancelarlas y salir</source>
        <translation>Annullale ed esci</translation>
    </message>
    <message>
        <source>No salir</source>
        <translation>Non uscire</translation>
    </message>
    <message>
        <source>Convertir archivos</source>
        <translation>Converti file</translation>
    </message>
    <message>
        <source>Hay conversiones en curso.
¿Salir cuando terminen?</source>
        <translation>Sono in corso delle conversioni.
Uscire quando saranno terminate?</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Esperando que terminen las operaciones de archivos…</source>
        <translation>In attesa del termine delle operazioni sui file…</translation>
    </message>
    <message>
        <source>Esperando que terminen las conversiones…</source>
        <translation>In attesa del termine delle conversioni…</translation>
    </message>
    <message>
        <source>Renombrado por lotes</source>
        <translation>Rinomina in blocco</translation>
    </message>
    <message>
        <source>Seleccione al menos un archivo.</source>
        <translation>Selezionare almeno un file.</translation>
    </message>
    <message>
        <source>Portapapeles</source>
        <translation>Appunti</translation>
    </message>
    <message>
        <source>El portapapeles no contiene contenido guardable como archivo.</source>
        <translation>Gli appunti non contengono nulla che si possa salvare come file.</translation>
    </message>
    <message>
        <source>No existe: %1</source>
        <translation>Non esiste: %1</translation>
    </message>
    <message>
        <source>Ejecutar</source>
        <translation>Esegui</translation>
    </message>
    <message>
        <source>¿Ejecutar «%1»?</source>
        <translation>Eseguire «%1»?</translation>
    </message>
    <message>
        <source>Convertir</source>
        <translation>Conversione</translation>
    </message>
    <message>
        <source>Seleccione archivos a convertir.</source>
        <translation>Selezionare i file da convertire.</translation>
    </message>
    <message>
        <source>Formato no soportado.</source>
        <translation>Formato non supportato.</translation>
    </message>
    <message>
        <source>Formato de salida:</source>
        <translation>Formato di destinazione:</translation>
    </message>
    <message>
        <source>Directorio de salida</source>
        <translation>Cartella di destinazione</translation>
    </message>
    <message numerus="yes">
        <source>%Ln archivo(s) de destino ya existen en la carpeta de salida.
«Reemplazar» los envía a la papelera.</source>
        <translation>
            <numerusform>%Ln file di destinazione esiste già nella cartella di destinazione.
«Sostituisci» lo sposta nel cestino.</numerusform>
            <numerusform>%Ln file di destinazione esistono già nella cartella di destinazione.
«Sostituisci» li sposta nel cestino.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>No se pudo enviar a la papelera: %1</source>
        <translation>Impossibile spostare nel cestino: %1</translation>
    </message>
    <message numerus="yes">
        <source>Se omitieron %Ln archivo(s) porque ya están en formato %1 en esa carpeta.</source>
        <translation>
            <numerusform>%Ln file è stato saltato perché esiste già in formato %1 in quella cartella.</numerusform>
            <numerusform>%Ln file sono stati saltati perché esistono già in formato %1 in quella cartella.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Convirtiendo %Ln archivo(s)…</source>
        <translation>
            <numerusform>Conversione di %Ln file…</numerusform>
            <numerusform>Conversione di %Ln file…</numerusform>
        </translation>
    </message>
    <message>
        <source>No se pudo convertir: %1</source>
        <translation>Impossibile convertire: %1</translation>
    </message>
    <message>
        <source>Convertidos: %1</source>
        <translation>Convertiti: %1</translation>
    </message>
    <message>
        <source>Conexión remota FTP/SFTP</source>
        <translation>Connessione remota FTP/SFTP</translation>
    </message>
    <message>
        <source>Remoto: %1@%2</source>
        <translation>Remoto: %1@%2</translation>
    </message>
    <message>
        <source>Gestor de archivos predeterminado</source>
        <translation>Gestore di file predefinito</translation>
    </message>
    <message>
        <source>¿Quiere que Tessarine sea su gestor de archivos predeterminado?</source>
        <translation>Usare Tessarine come gestore di file predefinito?</translation>
    </message>
    <message>
        <source>Las carpetas y las direcciones FTP, SFTP y SSH se abrirán con Tessarine. Puede cambiarlo cuando quiera en Preferencias, en la pestaña «Predeterminados».</source>
        <translation>Le cartelle e gli indirizzi FTP, SFTP e SSH verranno aperti con Tessarine. È possibile cambiarlo in qualsiasi momento nelle Preferenze, nella scheda «Predefiniti».</translation>
    </message>
    <message>
        <source>No volver a preguntar</source>
        <translation>Non chiedere più</translation>
    </message>
    <message>
        <source>No se pudo completar el cambio.</source>
        <translation>Impossibile completare la modifica.</translation>
    </message>
    <message>
        <source>Tessarine es ahora su gestor de archivos predeterminado.</source>
        <translation>Tessarine è ora il gestore di file predefinito.</translation>
    </message>
    <message>
        <source>Windows no deja que un programa cambie por su cuenta quién abre las direcciones %1: eso sólo lo puede elegir usted, en la Configuración de Windows.</source>
        <translation>Windows non consente a un programma di cambiare da solo chi apre gli indirizzi %1: può sceglierlo solo l’utente, nelle Impostazioni di Windows.</translation>
    </message>
    <message>
        <source>Al cerrar este aviso se abre esa página: elija Tessarine en cada una.</source>
        <translation>Alla chiusura di questo avviso si apre la pagina corrispondente: scegliere Tessarine in ciascuna.</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1»: %2.</source>
        <translation>Impossibile aprire «%1»: %2.</translation>
    </message>
    <message>
        <source>Abrir en ventana aparte</source>
        <translation>Apri in una finestra separata</translation>
    </message>
    <message>
        <source>¿Conectar con %1 por SSH?</source>
        <translation>Connettersi a %1 tramite SSH?</translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Árbol de di&amp;rectorios</source>
        <translation>Albero delle ca&amp;rtelle</translation>
    </message>
    <message>
        <source>Acerca &amp;de…</source>
        <translation>&amp;Informazioni…</translation>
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
        <translation>Password principale</translation>
    </message>
    <message>
        <source>Ingrese la contraseña maestra para usar las contraseñas FTP guardadas.</source>
        <translation>Inserire la password principale per usare le password FTP salvate.</translation>
    </message>
    <message>
        <source>Desbloquear</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>La olvidé…</source>
        <translation>L’ho dimenticata…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Olvidé la contraseña maestra</source>
        <translation>Password principale dimenticata</translation>
    </message>
    <message>
        <source>Se borrarán todas las contraseñas guardadas de FTP y SSH (las conexiones y los servidores se conservan) y podrá crear una nueva contraseña maestra.

¿Continuar?</source>
        <translation>Verranno cancellate tutte le password FTP e SSH salvate (le connessioni e i server vengono conservati) e sarà possibile creare una nuova password principale.

Continuare?</translation>
    </message>
    <message>
        <source>Borrar y empezar de nuevo</source>
        <translation>Cancella e ricomincia</translation>
    </message>
    <message>
        <source>Contraseña maestra incorrecta.</source>
        <translation>Password principale errata.</translation>
    </message>
    <message>
        <source>Crear contraseña maestra</source>
        <translation>Crea password principale</translation>
    </message>
    <message>
        <source>Las contraseñas FTP se guardan cifradas con una contraseña maestra.
Se le pedirá una vez por sesión, solo cuando haga falta.

Si la olvida, las contraseñas guardadas no se pueden recuperar
(las conexiones se conservan).</source>
        <translation>Le password FTP vengono salvate cifrate con una password principale.
Verrà chiesta una volta per sessione, solo quando serve.

Se la si dimentica, le password salvate non possono essere recuperate
(le connessioni vengono conservate).</translation>
    </message>
    <message>
        <source>Contraseña maestra:</source>
        <translation>Password principale:</translation>
    </message>
    <message>
        <source>Repetir:</source>
        <translation>Ripeti:</translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>La contraseña maestra debe tener al menos %1 caracteres.</source>
        <translation>La password principale deve contenere almeno %1 caratteri.</translation>
    </message>
    <message>
        <source>Las contraseñas no coinciden.</source>
        <translation>Le password non coincidono.</translation>
    </message>
    <message>
        <source>No se pudo crear la contraseña maestra.</source>
        <translation>Impossibile creare la password principale.</translation>
    </message>
</context>
<context>
    <name>NewDocuments</name>
    <message>
        <source>Documento de texto (.odt)</source>
        <translation>Documento di testo (.odt)</translation>
    </message>
    <message>
        <source>Documento de Word (.docx)</source>
        <translation>Documento di Word (.docx)</translation>
    </message>
    <message>
        <source>Documento de Word 97-2003 (.doc)</source>
        <translation>Documento di Word 97-2003 (.doc)</translation>
    </message>
    <message>
        <source>Texto enriquecido (.rtf)</source>
        <translation>Testo formattato (.rtf)</translation>
    </message>
    <message>
        <source>Hoja de cálculo (.ods)</source>
        <translation>Foglio di calcolo (.ods)</translation>
    </message>
    <message>
        <source>Hoja de Excel (.xlsx)</source>
        <translation>Foglio di Excel (.xlsx)</translation>
    </message>
    <message>
        <source>Hoja de Excel 97-2003 (.xls)</source>
        <translation>Foglio di Excel 97-2003 (.xls)</translation>
    </message>
    <message>
        <source>Presentación (.odp)</source>
        <translation>Presentazione (.odp)</translation>
    </message>
    <message>
        <source>Presentación de PowerPoint (.pptx)</source>
        <translation>Presentazione di PowerPoint (.pptx)</translation>
    </message>
    <message>
        <source>Presentación de PowerPoint 97-2003 (.ppt)</source>
        <translation>Presentazione di PowerPoint 97-2003 (.ppt)</translation>
    </message>
    <message>
        <source>Dibujo vectorial (.svg)</source>
        <translation>Disegno vettoriale (.svg)</translation>
    </message>
    <message>
        <source>Imagen (.png)</source>
        <translation>Immagine (.png)</translation>
    </message>
    <message>
        <source>Documento nuevo</source>
        <translation>Nuovo documento</translation>
    </message>
    <message>
        <source>No se pudo crear %1.</source>
        <translation>Impossibile creare %1.</translation>
    </message>
    <message>
        <source>LibreOffice no pudo crear %1.</source>
        <translation>LibreOffice non è riuscito a creare %1.</translation>
    </message>
</context>
<context>
    <name>PermissionsDialog</name>
    <message>
        <source>Permisos: %1</source>
        <translation>Permessi: %1</translation>
    </message>
    <message>
        <source>Permisos</source>
        <translation>Permessi</translation>
    </message>
    <message>
        <source>Leer</source>
        <translation>Lettura</translation>
    </message>
    <message>
        <source>Escribir</source>
        <translation>Scrittura</translation>
    </message>
    <message>
        <source>Ejecutar</source>
        <translation>Esecuzione</translation>
    </message>
    <message>
        <source>Propietario</source>
        <translation>Proprietario</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>Altri</translation>
    </message>
    <message>
        <source>Octal:</source>
        <translation>Ottale:</translation>
    </message>
    <message>
        <source>Aplicar también a todo su contenido</source>
        <translation>Applica anche a tutto il contenuto</translation>
    </message>
    <message>
        <source>Las carpetas internas conservan el permiso de acceso donde tengan lectura.
Los archivos solo quedan ejecutables si ya lo eran. Los enlaces simbólicos no se siguen.</source>
        <translation>Le sottocartelle mantengono il permesso di accesso dove hanno quello di lettura.
I file restano eseguibili solo se lo erano già. I collegamenti simbolici non vengono seguiti.</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>PlacesSidebar</name>
    <message>
        <source>Accesos</source>
        <translation>Risorse</translation>
    </message>
    <message>
        <source>Recientes</source>
        <translation>Recenti</translation>
    </message>
    <message>
        <source>Archivos y carpetas usados recientemente</source>
        <translation>File e cartelle usati di recente</translation>
    </message>
    <message>
        <source>Papelera</source>
        <translation>Cestino</translation>
    </message>
    <message>
        <source>Lo que se envió a la papelera: restaurarlo o eliminarlo definitivamente</source>
        <translation>Ciò che è stato spostato nel cestino: ripristinarlo o eliminarlo definitivamente</translation>
    </message>
    <message>
        <source>Escritorio</source>
        <translation>Scrivania</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>Descargas</source>
        <translation>Scaricati</translation>
    </message>
    <message>
        <source>Música</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Imágenes</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Agregar a Accesos</source>
        <translation>Aggiungi a Risorse</translation>
    </message>
    <message>
        <source>Nombre del lugar:</source>
        <translation>Nome della risorsa:</translation>
    </message>
    <message>
        <source>Servidores SSH</source>
        <translation>Server SSH</translation>
    </message>
    <message>
        <source>Conectar a %1</source>
        <translation>Connetti a %1</translation>
    </message>
    <message>
        <source>Dispositivos</source>
        <translation>Dispositivi</translation>
    </message>
    <message>
        <source>%1 — subvolumen btrfs</source>
        <translation>%1 — sottovolume btrfs</translation>
    </message>
    <message>
        <source>%1 (no montado)</source>
        <translation>%1 (non montato)</translation>
    </message>
    <message>
        <source>No montado — %1 (%2)</source>
        <translation>Non montato — %1 (%2)</translation>
    </message>
    <message>
        <source>No montado — %1, %2, %3</source>
        <translation>Non montato — %1, %2, %3</translation>
    </message>
    <message>
        <source>Agregar «%1» a Accesos</source>
        <translation>Aggiungi «%1» a Risorse</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Quitar de Accesos</source>
        <translation>Rimuovi da Risorse</translation>
    </message>
    <message>
        <source>Desmontar</source>
        <translation>Smonta</translation>
    </message>
    <message>
        <source>Expulsar disco</source>
        <translation>Espelli disco</translation>
    </message>
    <message>
        <source>Montar</source>
        <translation>Monta</translation>
    </message>
    <message>
        <source>Actualizar dispositivos</source>
        <translation>Aggiorna dispositivi</translation>
    </message>
    <message>
        <source>No se pudo desmontar «%1»:
%2</source>
        <translation>Impossibile smontare «%1»:
%2</translation>
    </message>
    <message>
        <source>Expulsar</source>
        <translation>Espelli</translation>
    </message>
    <message>
        <source>No se pudo expulsar «%1»:
%2</source>
        <translation>Impossibile espellere «%1»:
%2</translation>
    </message>
    <message>
        <source>No se pudo montar «%1»:
%2</source>
        <translation>Impossibile montare «%1»:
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
        <translation>Aprire cartelle e unità (gestore di file)</translation>
    </message>
    <message>
        <source>Buscar archivos en carpetas y unidades</source>
        <translation>Cercare file in cartelle e unità</translation>
    </message>
    <message>
        <source>Direcciones FTP (ftp://)</source>
        <translation>Indirizzi FTP (ftp://)</translation>
    </message>
    <message>
        <source>Direcciones SFTP (sftp://)</source>
        <translation>Indirizzi SFTP (sftp://)</translation>
    </message>
    <message>
        <source>Conexiones SSH (ssh://)</source>
        <translation>Connessioni SSH (ssh://)</translation>
    </message>
    <message>
        <source>Preferencias</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Modo nocturno</source>
        <translation>Modalità scura</translation>
    </message>
    <message>
        <source>Archivos</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Mostrar archivos ocultos (Ctrl+H)</source>
        <translation>Mostra file nascosti (Ctrl+H)</translation>
    </message>
    <message>
        <source>Idioma de la interfaz</source>
        <translation>Lingua dell’interfaccia</translation>
    </message>
    <message>
        <source>Vista</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <source>Modo de vista inicial</source>
        <translation>Modalità di visualizzazione all’avvio</translation>
    </message>
    <message>
        <source>Detalles (lista con columnas)</source>
        <translation>Dettagli (elenco con colonne)</translation>
    </message>
    <message>
        <source>Lista compacta</source>
        <translation>Elenco compatto</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>Icone</translation>
    </message>
    <message>
        <source>Íconos agrupados por fecha</source>
        <translation>Icone raggruppate per data</translation>
    </message>
    <message>
        <source>Tamaño de íconos</source>
        <translation>Dimensione delle icone</translation>
    </message>
    <message>
        <source>Ratón</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Abrir archivos y carpetas</source>
        <translation>Apertura di file e cartelle</translation>
    </message>
    <message>
        <source>Con doble clic  (recomendado)</source>
        <translation>Con doppio clic  (consigliato)</translation>
    </message>
    <message>
        <source>Con un solo clic</source>
        <translation>Con un solo clic</translation>
    </message>
    <message>
        <source>&lt;i&gt;El clic simple abre el archivo o carpeta de inmediato.
El doble clic permite seleccionar sin abrir.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Il clic singolo apre subito il file o la cartella.
Il doppio clic consente di selezionare senza aprire.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Predeterminados</source>
        <translation>Predefiniti</translation>
    </message>
    <message>
        <source>Usar Tessarine como programa predeterminado para</source>
        <translation>Usa Tessarine come programma predefinito per</translation>
    </message>
    <message>
        <source>Carpetas que piden otros programas</source>
        <translation>Cartelle richieste da altri programmi</translation>
    </message>
    <message>
        <source>En una pestaña nueva de la ventana abierta (recomendado)</source>
        <translation>In una nuova scheda della finestra aperta (consigliato)</translation>
    </message>
    <message>
        <source>En una ventana nueva</source>
        <translation>In una nuova finestra</translation>
    </message>
    <message>
        <source>Al abrir, preguntar si Tessarine no es el gestor de archivos predeterminado</source>
        <translation>All’avvio, chiedere se Tessarine non è il gestore di file predefinito</translation>
    </message>
    <message>
        <source>Ahora: %1</source>
        <translation>Attuale: %1</translation>
    </message>
    <message>
        <source>No se pudo completar el cambio.</source>
        <translation>Impossibile completare la modifica.</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Windows no deja que un programa cambie por su cuenta quién abre las direcciones %1: eso sólo lo puede elegir usted, en la Configuración de Windows.</source>
        <translation>Windows non consente a un programma di cambiare da solo chi apre gli indirizzi %1: può sceglierlo solo l’utente, nelle Impostazioni di Windows.</translation>
    </message>
    <message>
        <source>Al cerrar este aviso se abre esa página: elija Tessarine en cada una.</source>
        <translation>Alla chiusura di questo avviso si apre la pagina corrispondente: scegliere Tessarine in ciascuna.</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Vista previa — Ombrelune Tessarine</source>
        <translation>Anteprima — Ombrelune Tessarine</translation>
    </message>
    <message>
        <source>(ningún archivo)</source>
        <translation>(nessun file)</translation>
    </message>
    <message>
        <source>Vista previa — %1</source>
        <translation>Anteprima — %1</translation>
    </message>
    <message>
        <source>Reducir (Ctrl+−)</source>
        <translation>Riduci (Ctrl+−)</translation>
    </message>
    <message>
        <source>Ajustar (Ctrl+0)</source>
        <translation>Adatta (Ctrl+0)</translation>
    </message>
    <message>
        <source>Ampliar (Ctrl++)</source>
        <translation>Ingrandisci (Ctrl++)</translation>
    </message>
    <message>
        <source>Copiar al portapapeles (Ctrl+Shift+C)</source>
        <translation>Copia negli appunti (Ctrl+Maiusc+C)</translation>
    </message>
    <message>
        <source>Anterior (Shift+Enter)</source>
        <translation>Precedente (Maiusc+Invio)</translation>
    </message>
    <message>
        <source>Siguiente (Enter)</source>
        <translation>Successivo (Invio)</translation>
    </message>
    <message>
        <source>Buscar en el documento… (Ctrl+F)</source>
        <translation>Cerca nel documento… (Ctrl+F)</translation>
    </message>
    <message>
        <source>Seleccione un archivo para verlo aquí</source>
        <translation>Selezionare un file per vederlo qui</translation>
    </message>
    <message>
        <source>Tipo: %1

Sin vista previa para este formato.</source>
        <translation>Tipo: %1

Nessuna anteprima per questo formato.</translation>
    </message>
    <message>
        <source>Cargando vista previa…</source>
        <translation>Caricamento dell’anteprima…</translation>
    </message>
    <message>
        <source>No se pudo decodificar la imagen.
(%1)</source>
        <translation>Impossibile decodificare l’immagine.
(%1)</translation>
    </message>
    <message>
        <source>Cargando PDF…</source>
        <translation>Caricamento del PDF…</translation>
    </message>
    <message>
        <source>El PDF está protegido con contraseña.</source>
        <translation>Il PDF è protetto da password.</translation>
    </message>
    <message>
        <source>El PDF usa un cifrado que no se puede abrir.</source>
        <translation>Il PDF usa una cifratura che non può essere aperta.</translation>
    </message>
    <message>
        <source>El PDF no tiene páginas.</source>
        <translation>Il PDF non contiene pagine.</translation>
    </message>
    <message>
        <source>El archivo no es un PDF válido.</source>
        <translation>Il file non è un PDF valido.</translation>
    </message>
    <message>
        <source>No se pudo leer el texto de este PDF.
(Puede ser un documento escaneado o usar una codificación especial.)</source>
        <translation>Impossibile leggere il testo di questo PDF.
(Potrebbe essere un documento scansionato o usare una codifica particolare.)</translation>
    </message>
    <message>
        <source>No se pudo abrir el archivo PDF.</source>
        <translation>Impossibile aprire il file PDF.</translation>
    </message>
    <message>
        <source>%1 — primeras %2 de %3 páginas</source>
        <translation>%1 — prime %2 pagine di %3</translation>
    </message>
    <message>
        <source>Archivo de Visio binario (.vsd).
Vista previa no disponible para el formato binario heredado.
Guarde como .vsdx para obtener vista previa.</source>
        <translation>File Visio binario (.vsd).
Anteprima non disponibile per il vecchio formato binario.
Salvarlo come .vsdx per avere l’anteprima.</translation>
    </message>
    <message>
        <source>No se pudo abrir el archivo.</source>
        <translation>Impossibile aprire il file.</translation>
    </message>
    <message>
        <source>No se pudo leer el documento DOCX.</source>
        <translation>Impossibile leggere il documento DOCX.</translation>
    </message>
    <message>
        <source>No se pudo leer el documento ODF.</source>
        <translation>Impossibile leggere il documento ODF.</translation>
    </message>
    <message>
        <source>El documento DOCX no contiene texto extraíble.</source>
        <translation>Il documento DOCX non contiene testo estraibile.</translation>
    </message>
    <message>
        <source>El documento ODF no contiene texto extraíble.</source>
        <translation>Il documento ODF non contiene testo estraibile.</translation>
    </message>
    <message>
        <source>No se pudo abrir el archivo RTF.</source>
        <translation>Impossibile aprire il file RTF.</translation>
    </message>
    <message>
        <source>El archivo RTF no contiene texto extraíble.</source>
        <translation>Il file RTF non contiene testo estraibile.</translation>
    </message>
    <message>
        <source>No se pudo extraer contenido del archivo XLSX.</source>
        <translation>Impossibile estrarre il contenuto del file XLSX.</translation>
    </message>
    <message>
        <source>No se pudo leer el archivo PPTX.
(El archivo puede estar dañado o no es un PPTX válido.)</source>
        <translation>Impossibile leggere il file PPTX.
(Il file potrebbe essere danneggiato o non essere un PPTX valido.)</translation>
    </message>
    <message>
        <source>Archivo PPTX sin diapositivas legibles.</source>
        <translation>File PPTX senza diapositive leggibili.</translation>
    </message>
    <message>
        <source>%1 — primeras %2 de %3 diapositivas</source>
        <translation>%1 — prime %2 diapositive di %3</translation>
    </message>
    <message>
        <source>Archivo VSDX sin páginas legibles.</source>
        <translation>File VSDX senza pagine leggibili.</translation>
    </message>
    <message>
        <source>El archivo VSDX no contiene texto extraíble.</source>
        <translation>Il file VSDX non contiene testo estraibile.</translation>
    </message>
    <message>
        <source>El formato .xls binario heredado no tiene vista previa nativa.
Guarde el archivo como .xlsx para obtener vista previa.

O instale catdoc:
%1</source>
        <translation>Il vecchio formato binario .xls non ha un’anteprima integrata.
Salvare il file come .xlsx per avere l’anteprima.

Oppure installare catdoc:
%1</translation>
    </message>
    <message>
        <source>El formato .ppt binario heredado no tiene vista previa visual.
Convierta a .pptx para obtener vista previa completa.

O instale catdoc:
%1</source>
        <translation>Il vecchio formato binario .ppt non ha un’anteprima visiva.
Convertirlo in .pptx per avere l’anteprima completa.

Oppure installare catdoc:
%1</translation>
    </message>
    <message>
        <source>El formato .doc binario heredado no tiene vista previa nativa.
Guarde el documento como .docx para obtener vista previa.

O instale catdoc:
%1</source>
        <translation>Il vecchio formato binario .doc non ha un’anteprima integrata.
Salvare il documento come .docx per avere l’anteprima.

Oppure installare catdoc:
%1</translation>
    </message>
    <message>
        <source>Nombre:     %1
Tipo:       %2 (%3)
Tamaño:     %4
Modificado: %5</source>
        <translation>Nome:       %1
Tipo:       %2 (%3)
Dimensione: %4
Modificato: %5</translation>
    </message>
    <message>
        <source>El archivo ZIP está vacío o no se pudo leer.</source>
        <translation>Il file ZIP è vuoto o non è stato possibile leggerlo.</translation>
    </message>
    <message>
        <source>Archivo: %1
Tamaño: %2
Tipo: %3

(La lista de contenidos de este formato
no está disponible sin herramientas del sistema.)</source>
        <translation>Archivio: %1
Dimensione: %2
Tipo: %3

(L’elenco del contenuto di questo formato
non è disponibile senza gli strumenti del sistema.)</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>Propiedades — %1</source>
        <translation>Proprietà — %1</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Analizar espacio…</source>
        <translation>Analizza spazio…</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ruta:</source>
        <translation>Percorso:</translation>
    </message>
    <message>
        <source>Disco o volumen montado</source>
        <translation>Disco o volume montato</translation>
    </message>
    <message>
        <source>Carpeta</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Archivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Archivo %1</source>
        <translation>File %1</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Contando…</source>
        <translation>Calcolo in corso…</translation>
    </message>
    <message>
        <source>Tamaño:</source>
        <translation>Dimensione:</translation>
    </message>
    <message>
        <source>En disco:</source>
        <translation>Su disco:</translation>
    </message>
    <message>
        <source>Contenido:</source>
        <translation>Contenuto:</translation>
    </message>
    <message>
        <source>Creado:</source>
        <translation>Creato:</translation>
    </message>
    <message>
        <source>Modificado:</source>
        <translation>Modificato:</translation>
    </message>
    <message>
        <source>Último acceso:</source>
        <translation>Ultimo accesso:</translation>
    </message>
    <message>
        <source>Disco</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>Sistema de archivos:</source>
        <translation>File system:</translation>
    </message>
    <message>
        <source>Capacidad:</source>
        <translation>Capacità:</translation>
    </message>
    <message>
        <source>Ocupado:</source>
        <translation>Occupato:</translation>
    </message>
    <message>
        <source>Libre:</source>
        <translation>Libero:</translation>
    </message>
    <message>
        <source>Lugar que el sistema de archivos se guarda para sí: no está ocupado por archivos ni disponible para el usuario.</source>
        <translation>Spazio che il file system tiene per sé: non è occupato da file né disponibile per l’utente.</translation>
    </message>
    <message>
        <source>Reservado:</source>
        <translation>Riservato:</translation>
    </message>
    <message>
        <source>Lo que ocupan en el disco los archivos que hay acá, sumados uno por uno. Puede diferir de «Ocupado»: el sistema de archivos guarda además sus propios datos, y en btrfs los subvolúmenes y las instantáneas comparten el mismo disco.</source>
        <translation>Lo spazio su disco occupato dai file che si trovano qui, sommati uno per uno. Può differire da «Occupato»: il file system conserva anche i propri dati, e su btrfs i sottovolumi e le istantanee condividono lo stesso disco.</translation>
    </message>
    <message>
        <source>Contado archivo por archivo:</source>
        <translation>Contato file per file:</translation>
    </message>
    <message>
        <source>Clic en la torta o en la barra para ver qué ocupa el lugar</source>
        <translation>Fare clic sul grafico a torta o sulla barra per vedere cosa occupa lo spazio</translation>
    </message>
    <message>
        <source>subvolumen %1</source>
        <translation>sottovolume %1</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Ocupado y libre son de todo el disco, que este subvolumen comparte con %1. Lo contado es sólo lo de acá.</source>
        <translation>«Occupato» e «Libero» si riferiscono all’intero disco, che questo sottovolume condivide con %1. Il totale contato riguarda solo ciò che si trova qui.</translation>
    </message>
    <message>
        <source>Contando… %1 hasta ahora</source>
        <translation>Calcolo in corso… %1 finora</translation>
    </message>
    <message>
        <source>%1 elementos hasta ahora</source>
        <translation>%1 elementi finora</translation>
    </message>
    <message>
        <source>No se pudo leer: falta permiso</source>
        <translation>Impossibile leggere: permesso mancante</translation>
    </message>
    <message>
        <source>1 archivo</source>
        <translation>1 file</translation>
    </message>
    <message>
        <source>%1 archivos</source>
        <translation>%1 file</translation>
    </message>
    <message>
        <source>1 carpeta</source>
        <translation>1 cartella</translation>
    </message>
    <message>
        <source>%1 carpetas</source>
        <translation>%1 cartelle</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Una carpeta no se pudo leer: lo que hay en ella no está sumado.</source>
        <translation>Non è stato possibile leggere una cartella: il suo contenuto non è conteggiato.</translation>
    </message>
    <message>
        <source>%1 carpetas no se pudieron leer: lo que hay en ellas no está sumado.</source>
        <translation>Non è stato possibile leggere %1 cartelle: il loro contenuto non è conteggiato.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data di modifica</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Gráfico vectorial SVG</source>
        <translation>Grafica vettoriale SVG</translation>
    </message>
    <message>
        <source>Imagen raster%1</source>
        <translation>Immagine raster%1</translation>
    </message>
    <message>
        <source>Texto enriquecido (RTF)</source>
        <translation>Testo formattato (RTF)</translation>
    </message>
    <message>
        <source>Texto HTML</source>
        <translation>Testo HTML</translation>
    </message>
    <message>
        <source>Tabla / hoja de cálculo (TSV)</source>
        <translation>Tabella / foglio di calcolo (TSV)</translation>
    </message>
    <message>
        <source>Tabla / hoja de cálculo (CSV)</source>
        <translation>Tabella / foglio di calcolo (CSV)</translation>
    </message>
    <message>
        <source>Código fuente</source>
        <translation>Codice sorgente</translation>
    </message>
    <message>
        <source>Texto plano (%1 caracteres)</source>
        <translation>Testo semplice (%1 caratteri)</translation>
    </message>
    <message>
        <source>Lista de archivos copiados</source>
        <translation>Elenco dei file copiati</translation>
    </message>
    <message>
        <source>Datos binarios (%1)</source>
        <translation>Dati binari (%1)</translation>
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
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Salva tutto</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Sì a &amp;tutto</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;o a tutto</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
</context>
<context>
    <name>QUndoStack</name>
    <message>
        <source>Undo %1</source>
        <translation>Annulla %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Ripeti %1</translation>
    </message>
</context>
<context>
    <name>RemoteBackend</name>
    <message>
        <source>Cancelado</source>
        <translation>Annullato</translation>
    </message>
    <message numerus="yes">
        <source>Se omitieron %Ln entrada(s) con nombres no válidos (con «/» o un carácter nulo)</source>
        <translation>
            <numerusform>%Ln elemento saltato perché il nome non è valido (contiene «/» o un carattere nullo)</numerusform>
            <numerusform>%Ln elementi saltati perché il nome non è valido (contiene «/» o un carattere nullo)</numerusform>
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
        <translation>La connessione di origine è già chiusa</translation>
    </message>
    <message>
        <source>La conexión de destino ya está cerrada</source>
        <translation>La connessione di destinazione è già chiusa</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta temporal %1</source>
        <translation>Impossibile creare la cartella temporanea %1</translation>
    </message>
    <message>
        <source>%1: nombre no válido</source>
        <translation>%1: nome non valido</translation>
    </message>
    <message>
        <source>No hay espacio suficiente en %1: hacen falta %2 y hay %3</source>
        <translation>Spazio insufficiente su %1: servono %2 e ce ne sono %3</translation>
    </message>
    <message>
        <source>%1: queda fuera de la carpeta de destino</source>
        <translation>%1: si trova fuori dalla cartella di destinazione</translation>
    </message>
    <message>
        <source>Cancelado</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>no hay un nombre libre</source>
        <translation>nessun nome libero</translation>
    </message>
    <message>
        <source>Preparando la copia…</source>
        <translation>Preparazione della copia…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copiando %1 (%2 de %3)…</source>
        <translation>Copia di %1 (%2 di %3)…</translation>
    </message>
    <message>
        <source>No se pudieron copiar:
%1</source>
        <translation>Impossibile copiare:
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
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Nuevo nombre:</source>
        <translation>Nuovo nome:</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Le está quitando la extensión «%1». El sistema puede dejar de saber con qué programa abrirlo.</source>
        <translation>Si sta rimuovendo l’estensione «%1». Il sistema potrebbe non sapere più con quale programma aprirlo.</translation>
    </message>
    <message>
        <source>Le está agregando la extensión «%1», y el archivo no cambia de contenido por eso.</source>
        <translation>Si sta aggiungendo l’estensione «%1»; il contenuto del file non cambia per questo.</translation>
    </message>
    <message>
        <source>Está cambiando la extensión de «%1» a «%2». El contenido del archivo no cambia, y puede dejar de abrirse con el programa que le corresponde.</source>
        <translation>Si sta cambiando l’estensione da «%1» a «%2». Il contenuto del file non cambia, e potrebbe non aprirsi più con il programma corrispondente.</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>La carpeta de búsqueda no existe: %1</source>
        <translation>La cartella di ricerca non esiste: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el nombre: %1</source>
        <translation>Espressione regolare non valida nel nome: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el contenido: %1</source>
        <translation>Espressione regolare non valida nel contenuto: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en los metadatos: %1</source>
        <translation>Espressione regolare non valida nei metadati: %1</translation>
    </message>
    <message>
        <source>Lista de extensiones inválida: %1</source>
        <translation>Elenco di estensioni non valido: %1</translation>
    </message>
    <message>
        <source>El tamaño mínimo es mayor que el máximo.</source>
        <translation>La dimensione minima è maggiore della massima.</translation>
    </message>
    <message>
        <source>La fecha inicial es posterior a la final.</source>
        <translation>La data iniziale è successiva a quella finale.</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Buscar archivos</source>
        <translation>Cerca file</translation>
    </message>
    <message>
        <source>Criterios de búsqueda</source>
        <translation>Criteri di ricerca</translation>
    </message>
    <message>
        <source>Nombre (comodines):</source>
        <translation>Nome (caratteri jolly):</translation>
    </message>
    <message>
        <source>Extensiones:</source>
        <translation>Estensioni:</translation>
    </message>
    <message>
        <source>Contenido:</source>
        <translation>Contenuto:</translation>
    </message>
    <message>
        <source>Metadatos:</source>
        <translation>Metadati:</translation>
    </message>
    <message>
        <source>Directorio:</source>
        <translation>Cartella:</translation>
    </message>
    <message>
        <source>Tamaño:</source>
        <translation>Dimensione:</translation>
    </message>
    <message>
        <source>Modificado:</source>
        <translation>Modificato:</translation>
    </message>
    <message>
        <source>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</source>
        <translation>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</translation>
    </message>
    <message>
        <source>Una o varias extensiones separadas por comas, con comodines si hace falta. Se suman al filtro del nombre.</source>
        <translation>Una o più estensioni separate da virgole, con caratteri jolly se serve. Si aggiungono al filtro sul nome.</translation>
    </message>
    <message>
        <source>Texto dentro del archivo...</source>
        <translation>Testo contenuto nel file…</translation>
    </message>
    <message>
        <source>Autor, título, cámara, artista...</source>
        <translation>Autore, titolo, fotocamera, artista…</translation>
    </message>
    <message>
        <source>Busca en lo que el archivo dice de sí mismo: autor y título de documentos y PDF, cámara y fecha de las fotos, artista y álbum de la música. No distingue mayúsculas.</source>
        <translation>Cerca in ciò che il file dice di sé: autore e titolo di documenti e PDF, fotocamera e data delle foto, artista e album della musica. Non distingue tra maiuscole e minuscole.</translation>
    </message>
    <message>
        <source>sin límite</source>
        <translation>senza limite</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>byte</translation>
    </message>
    <message>
        <source>entre</source>
        <translation>tra</translation>
    </message>
    <message>
        <source>Buscar en subcarpetas</source>
        <translation>Cerca nelle sottocartelle</translation>
    </message>
    <message>
        <source>Incluir archivos ocultos</source>
        <translation>Includi file nascosti</translation>
    </message>
    <message>
        <source>Incluir carpetas</source>
        <translation>Includi cartelle</translation>
    </message>
    <message>
        <source>También muestra las carpetas cuyo nombre coincida. No se aplica al buscar por contenido, tamaño, extensión o metadatos.</source>
        <translation>Mostra anche le cartelle il cui nome corrisponde. Non si applica alla ricerca per contenuto, dimensione, estensione o metadati.</translation>
    </message>
    <message>
        <source>Usar expresión regular (nombre, contenido y metadatos)</source>
        <translation>Usa espressioni regolari (nome, contenuto e metadati)</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>…</source>
        <translation>…</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Ruta</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Modificato</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>El tamaño debe ser un número entero de bytes: %1</source>
        <translation>La dimensione deve essere un numero intero di byte: %1</translation>
    </message>
    <message>
        <source>Buscando...</source>
        <translation>Ricerca in corso…</translation>
    </message>
    <message numerus="yes">
        <source>Buscando... %Ln encontrado(s)</source>
        <translation>
            <numerusform>Ricerca in corso… %Ln trovato</numerusform>
            <numerusform>Ricerca in corso… %Ln trovati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>La búsqueda falló tras %Ln resultado(s).</source>
        <translation>
            <numerusform>La ricerca non è riuscita dopo %Ln risultato.</numerusform>
            <numerusform>La ricerca non è riuscita dopo %Ln risultati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Detenido: %Ln resultado(s).</source>
        <translation>
            <numerusform>Interrotta: %Ln risultato.</numerusform>
            <numerusform>Interrotta: %Ln risultati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s) encontrado(s).</source>
        <translation>
            <numerusform>%Ln risultato trovato.</numerusform>
            <numerusform>%Ln risultati trovati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No se pudieron leer %Ln carpeta(s).</source>
        <translation>
            <numerusform>Impossibile leggere %Ln cartella.</numerusform>
            <numerusform>Impossibile leggere %Ln cartelle.</numerusform>
        </translation>
    </message>
    <message>
        <source>Seleccionar directorio</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Abrir con</source>
        <translation>Apri con</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation>Copia percorso</translation>
    </message>
    <message>
        <source>Copiar nombre</source>
        <translation>Copia nome</translation>
    </message>
    <message>
        <source>Enviar a la papelera</source>
        <translation>Sposta nel cestino</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Elimina definitivamente</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Rinomina</translation>
    </message>
    <message numerus="yes">
        <source>Renombrar %Ln elementos…</source>
        <translation>
            <numerusform>Rinomina %Ln elemento…</numerusform>
            <numerusform>Rinomina %Ln elementi…</numerusform>
        </translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>¿Enviar a la papelera «%1»?</source>
        <translation>Spostare «%1» nel cestino?</translation>
    </message>
    <message numerus="yes">
        <source>¿Enviar a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>Spostare %Ln elemento nel cestino?</numerusform>
            <numerusform>Spostare %Ln elementi nel cestino?</numerusform>
        </translation>
    </message>
    <message>
        <source>Sí</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Ya existe «%1» en esa carpeta. Elija otro nombre.</source>
        <translation>«%1» esiste già in quella cartella. Scegliere un altro nome.</translation>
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
        <translation>non esiste</translation>
    </message>
    <message>
        <source>permiso denegado</source>
        <translation>permesso negato</translation>
    </message>
    <message>
        <source>ya existe</source>
        <translation>esiste già</translation>
    </message>
    <message>
        <source>no hay espacio en el servidor</source>
        <translation>spazio esaurito sul server</translation>
    </message>
    <message>
        <source>la carpeta no está vacía</source>
        <translation>la cartella non è vuota</translation>
    </message>
    <message>
        <source>no es una carpeta</source>
        <translation>non è una cartella</translation>
    </message>
    <message>
        <source>el servidor rechazó la operación</source>
        <translation>il server ha rifiutato l’operazione</translation>
    </message>
    <message>
        <source>No se pudo listar</source>
        <translation>Impossibile elencare il contenuto</translation>
    </message>
    <message>
        <source>No se puede escribir: %1</source>
        <translation>Impossibile scrivere: %1</translation>
    </message>
    <message>
        <source>No se pudo abrir</source>
        <translation>Impossibile aprire</translation>
    </message>
    <message>
        <source>Error al descargar</source>
        <translation>Errore durante lo scaricamento</translation>
    </message>
    <message>
        <source>No se puede leer: %1</source>
        <translation>Impossibile leggere: %1</translation>
    </message>
    <message>
        <source>No se pudo reemplazar</source>
        <translation>Impossibile sostituire</translation>
    </message>
    <message>
        <source>es una carpeta</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>No se pudo crear</source>
        <translation>Impossibile creare</translation>
    </message>
    <message>
        <source>Error al subir</source>
        <translation>Errore durante il caricamento</translation>
    </message>
    <message>
        <source>No se pudo renombrar</source>
        <translation>Impossibile rinominare</translation>
    </message>
    <message>
        <source>No se pudo eliminar</source>
        <translation>Impossibile eliminare</translation>
    </message>
    <message>
        <source>Lo subido quedó en %1.</source>
        <translation>I dati caricati sono rimasti in %1.</translation>
    </message>
    <message>
        <source>El archivo anterior quedó en %1.</source>
        <translation>Il file precedente è rimasto in %1.</translation>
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
        <translation>GiB = %1 byte (base 1024) · GB = %2 byte (base 1000)</translation>
    </message>
</context>
<context>
    <name>SshFileCommands</name>
    <message numerus="yes">
        <source>Copiado: %Ln elemento(s). Péguelo en un panel local para bajarlo.</source>
        <translation>
            <numerusform>Copiato: %Ln elemento. Incollarlo in un pannello locale per scaricarlo.</numerusform>
            <numerusform>Copiati: %Ln elementi. Incollarli in un pannello locale per scaricarli.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln elementos</source>
        <translation>
            <numerusform>%Ln elemento</numerusform>
            <numerusform>%Ln elementi</numerusform>
        </translation>
    </message>
    <message>
        <source>¿Eliminar %1 del servidor? Las carpetas se borran con todo su contenido. No hay papelera: no se puede deshacer.</source>
        <translation>Eliminare %1 dal server? Le cartelle vengono eliminate con tutto il loro contenuto. Non c’è un cestino: l’azione non può essere annullata.</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Nuevo nombre:</source>
        <translation>Nuovo nome:</translation>
    </message>
    <message>
        <source>El nombre no puede tener «/».</source>
        <translation>Il nome non può contenere «/».</translation>
    </message>
</context>
<context>
    <name>SshOpenedFiles</name>
    <message>
        <source>El servidor dio un nombre que no se puede usar: «%1»</source>
        <translation>Il server ha fornito un nome che non si può usare: «%1»</translation>
    </message>
    <message>
        <source>No se pudo preparar una carpeta privada para la copia de %1</source>
        <translation>Impossibile preparare una cartella privata per la copia di %1</translation>
    </message>
    <message>
        <source>Bajando %1…</source>
        <translation>Scaricamento di %1…</translation>
    </message>
    <message>
        <source>Bajado: %1</source>
        <translation>Scaricato: %1</translation>
    </message>
    <message>
        <source>Se guardaron cambios en «%1». ¿Subirlos al servidor?</source>
        <translation>Sono state salvate delle modifiche in «%1». Caricarle sul server?</translation>
    </message>
    <message>
        <source>Subiendo %1…</source>
        <translation>Caricamento di %1…</translation>
    </message>
    <message>
        <source>Subido: %1</source>
        <translation>Caricato: %1</translation>
    </message>
</context>
<context>
    <name>SshPanel</name>
    <message>
        <source>Conectando a %1@%2%3…</source>
        <translation>Connessione a %1@%2%3…</translation>
    </message>
    <message>
        <source>Desconectado</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>Conectado a %1@%2%3</source>
        <translation>Connesso a %1@%2%3</translation>
    </message>
    <message>
        <source>%1 — puede reconectar</source>
        <translation>%1 — è possibile riconnettersi</translation>
    </message>
    <message>
        <source>Servidor SSH desconocido: %1</source>
        <translation>Server SSH sconosciuto: %1</translation>
    </message>
    <message>
        <source>Es la primera vez que se conecta a %1, así que no se puede confirmar que sea el servidor correcto.</source>
        <translation>È la prima connessione a %1, quindi non è possibile confermare che si tratti del server giusto.</translation>
    </message>
    <message>
        <source>Huella de la clave %1:
%2

Compárela con la del servidor (allí: ssh-keygen -lf /etc/ssh/ssh_host_%3_key.pub). ¿Confiar en este servidor y recordar su clave?</source>
        <translation>Impronta della chiave %1:
%2

Confrontarla con quella del server (sul server: ssh-keygen -lf /etc/ssh/ssh_host_%3_key.pub). Fidarsi di questo server e memorizzarne la chiave?</translation>
    </message>
    <message>
        <source>Frase de paso — %1</source>
        <translation>Passphrase — %1</translation>
    </message>
    <message>
        <source>La frase de paso no abre la clave %1. Escríbala de nuevo:</source>
        <translation>La passphrase non apre la chiave %1. Digitarla di nuovo:</translation>
    </message>
    <message>
        <source>La clave %1 está protegida. Escriba su frase de paso:</source>
        <translation>La chiave %1 è protetta. Digitarne la passphrase:</translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Los servidores intermedios forman un círculo.</source>
        <translation>I server intermedi formano un ciclo.</translation>
    </message>
    <message>
        <source>El servidor intermedio que se eligió para %1 ya no existe. Elija otro en Servidores SSH.</source>
        <translation>Il server intermedio scelto per %1 non esiste più. Sceglierne un altro in Server SSH.</translation>
    </message>
    <message>
        <source>Demasiados servidores intermedios en cadena.</source>
        <translation>Troppi server intermedi concatenati.</translation>
    </message>
    <message>
        <source> vía %1</source>
        <translation> tramite %1</translation>
    </message>
    <message>
        <source>Reconectar</source>
        <translation>Riconnetti</translation>
    </message>
    <message>
        <source>Desconectar</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Eventos de la conexión</source>
        <translation>Eventi della connessione</translation>
    </message>
    <message>
        <source>Carpeta de arriba</source>
        <translation>Cartella superiore</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>Subir archivos…</source>
        <translation>Carica file…</translation>
    </message>
    <message>
        <source>Descargar en…</source>
        <translation>Scarica in…</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminale</translation>
    </message>
    <message>
        <source>Túneles</source>
        <translation>Tunnel</translation>
    </message>
    <message>
        <source>Ruta en el servidor</source>
        <translation>Percorso sul server</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Modificato</translation>
    </message>
    <message>
        <source>Permisos</source>
        <translation>Permessi</translation>
    </message>
    <message>
        <source>Listando %1…</source>
        <translation>Lettura di %1…</translation>
    </message>
    <message>
        <source>SFTP: listado de %1 recibido</source>
        <translation>SFTP: elenco di %1 ricevuto</translation>
    </message>
    <message>
        <source>SFTP: %1</source>
        <translation>SFTP: %1</translation>
    </message>
    <message>
        <source>Enlace</source>
        <translation>Collegamento</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %Ln elemento(s)</source>
        <translation>
            <numerusform>%1 — %Ln elemento</numerusform>
            <numerusform>%1 — %Ln elementi</numerusform>
        </translation>
    </message>
    <message>
        <source>Carpeta personal (%1)</source>
        <translation>Cartella home (%1)</translation>
    </message>
    <message>
        <source>Raíz (/)</source>
        <translation>Radice (/)</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>El nombre no puede tener «/».</source>
        <translation>Il nome non può contenere «/».</translation>
    </message>
    <message>
        <source>Abrir carpeta</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Vista previa</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Copiar la ruta</source>
        <translation>Copia il percorso</translation>
    </message>
    <message>
        <source>Subir carpeta…</source>
        <translation>Carica cartella…</translation>
    </message>
    <message>
        <source>Abrir la terminal aquí</source>
        <translation>Apri il terminale qui</translation>
    </message>
    <message>
        <source>Local %1:%2 → %3:%4</source>
        <translation>Locale %1:%2 → %3:%4</translation>
    </message>
    <message>
        <source>Remoto %1:%2 (servidor) → %3:%4</source>
        <translation>Remoto %1:%2 (server) → %3:%4</translation>
    </message>
    <message>
        <source>Proxy SOCKS %1:%2</source>
        <translation>Proxy SOCKS %1:%2</translation>
    </message>
    <message numerus="yes">
        <source>abierto, %Ln conexión(es)</source>
        <translation>
            <numerusform>aperto, %Ln connessione</numerusform>
            <numerusform>aperto, %Ln connessioni</numerusform>
        </translation>
    </message>
    <message>
        <source>no se pudo abrir</source>
        <translation>apertura non riuscita</translation>
    </message>
    <message>
        <source>Estado de los túneles…</source>
        <translation>Stato dei tunnel…</translation>
    </message>
    <message>
        <source>Túnel «%1»: %2</source>
        <translation>Tunnel «%1»: %2</translation>
    </message>
    <message>
        <source>Túneles — %1</source>
        <translation>Tunnel — %1</translation>
    </message>
    <message>
        <source>Túnel</source>
        <translation>Tunnel</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Activas</source>
        <translation>Attive</translation>
    </message>
    <message>
        <source>En total</source>
        <translation>Totali</translation>
    </message>
    <message>
        <source>Rechazadas</source>
        <translation>Rifiutate</translation>
    </message>
    <message>
        <source>Enviado</source>
        <translation>Inviati</translation>
    </message>
    <message>
        <source>Recibido</source>
        <translation>Ricevuti</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Abierto</source>
        <translation>Aperto</translation>
    </message>
    <message>
        <source>Cerrado</source>
        <translation>Chiuso</translation>
    </message>
    <message>
        <source>La consola terminó. Pulse Intro para abrir otra.</source>
        <translation>La console è terminata. Premere Invio per aprirne un’altra.</translation>
    </message>
    <message>
        <source>%1. Pulse Intro para abrir otra consola.</source>
        <translation>%1. Premere Invio per aprire un’altra console.</translation>
    </message>
    <message>
        <source>Descargar en</source>
        <translation>Scarica in</translation>
    </message>
    <message>
        <source>Subir archivos</source>
        <translation>Carica file</translation>
    </message>
    <message>
        <source>Subir carpeta</source>
        <translation>Carica cartella</translation>
    </message>
</context>
<context>
    <name>SshServerDialog</name>
    <message>
        <source>Servidores SSH</source>
        <translation>Server SSH</translation>
    </message>
    <message>
        <source>No se pudo descifrar la contraseña del proxy «%1». Escríbala de nuevo.</source>
        <translation>Impossibile decifrare la password del proxy di «%1». Digitarla di nuovo.</translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Duplicar</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Ej.: Mi VPS</source>
        <translation>Es.: Il mio VPS</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Ej.: servidor.example.com o 192.0.2.10</source>
        <translation>Es.: server.example.com o 192.0.2.10</translation>
    </message>
    <message>
        <source>Servidor:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Puerto:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Ej.: root</source>
        <translation>Es.: root</translation>
    </message>
    <message>
        <source>Usuario:</source>
        <translation>Utente:</translation>
    </message>
    <message>
        <source>La carpeta que se muestra al entrar; ~ es la carpeta personal en el servidor.</source>
        <translation>La cartella mostrata dopo la connessione; ~ è la cartella home sul server.</translation>
    </message>
    <message>
        <source>Carpeta inicial:</source>
        <translation>Cartella iniziale:</translation>
    </message>
    <message>
        <source>Entrar primero a otro servidor guardado y llegar a éste a través de él (como ssh -J), por ejemplo cuando éste no se ve desde internet. La clave de éste se verifica igual que en una conexión directa.</source>
        <translation>Accedere prima a un altro server salvato e raggiungere questo attraverso di esso (come ssh -J), per esempio quando questo non è visibile da Internet. La chiave di questo server viene verificata come in una connessione diretta.</translation>
    </message>
    <message>
        <source>Pasar por:</source>
        <translation>Passa per:</translation>
    </message>
    <message>
        <source>Abrir la terminal al conectar</source>
        <translation>Apri il terminale alla connessione</translation>
    </message>
    <message>
        <source>Conexión</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <source>Automática: agente SSH y claves de ~/.ssh</source>
        <translation>Automatico: agente SSH e chiavi di ~/.ssh</translation>
    </message>
    <message>
        <source>Clave elegida</source>
        <translation>Chiave scelta</translation>
    </message>
    <message>
        <source>Contraseña</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Forma de entrar:</source>
        <translation>Metodo di accesso:</translation>
    </message>
    <message>
        <source>Ej.: ~/.ssh/mi_clave</source>
        <translation>Es.: ~/.ssh/mia_chiave</translation>
    </message>
    <message>
        <source>Elegir el archivo de la clave privada</source>
        <translation>Scegli il file della chiave privata</translation>
    </message>
    <message>
        <source>Archivo de clave:</source>
        <translation>File della chiave:</translation>
    </message>
    <message>
        <source>Frase de paso:</source>
        <translation>Passphrase:</translation>
    </message>
    <message>
        <source>Contraseña:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Guardar la contraseña y la frase de paso, cifradas con la contraseña maestra</source>
        <translation>Salva la password e la passphrase, cifrate con la password principale</translation>
    </message>
    <message>
        <source>Autenticación</source>
        <translation>Autenticazione</translation>
    </message>
    <message>
        <source>Túneles que viajan cifrados por la conexión SSH: locales (un puerto de esta computadora llega a un servicio del servidor), remotos (al revés) y dinámicos (un proxy SOCKS que sale a internet desde el servidor).</source>
        <translation>Tunnel che viaggiano cifrati nella connessione SSH: locali (una porta di questo computer raggiunge un servizio del server), remoti (il contrario) e dinamici (un proxy SOCKS che esce su Internet dal server).</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Escucha en</source>
        <translation>In ascolto su</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>Al conectar</source>
        <translation>Alla connessione</translation>
    </message>
    <message>
        <source>Agregar túnel…</source>
        <translation>Aggiungi tunnel…</translation>
    </message>
    <message>
        <source>Editar…</source>
        <translation>Modifica…</translation>
    </message>
    <message>
        <source>Quitar túnel</source>
        <translation>Rimuovi tunnel</translation>
    </message>
    <message>
        <source>Túneles</source>
        <translation>Tunnel</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Guardada (cifrada)</source>
        <translation>Salvata (cifrata)</translation>
    </message>
    <message>
        <source>Si hace falta, se pide al conectar</source>
        <translation>Se serve, viene chiesta alla connessione</translation>
    </message>
    <message>
        <source>Se prueban el agente SSH y las claves id_ed25519, id_ecdsa e id_rsa de ~/.ssh; si alguna está protegida, se pide su frase de paso. La contraseña es opcional, por si el servidor la acepta.</source>
        <translation>Vengono provati l’agente SSH e le chiavi id_ed25519, id_ecdsa e id_rsa di ~/.ssh; se una è protetta, ne viene chiesta la passphrase. La password è facoltativa, nel caso il server la accetti.</translation>
    </message>
    <message>
        <source>La clave privada con la que entrar, de cualquier nombre. Si está protegida y la frase de paso no está guardada, se pide al conectar.</source>
        <translation>La chiave privata con cui accedere, con qualsiasi nome. Se è protetta e la passphrase non è salvata, viene chiesta alla connessione.</translation>
    </message>
    <message>
        <source>Muchos servidores no aceptan contraseña (por ejemplo, root sólo con clave).</source>
        <translation>Molti server non accettano la password (per esempio, root solo con chiave).</translation>
    </message>
    <message>
        <source>Elegir la clave privada</source>
        <translation>Scegli la chiave privata</translation>
    </message>
    <message>
        <source>(nada: conexión directa)</source>
        <translation>(nessuno: connessione diretta)</translation>
    </message>
    <message>
        <source>(un servidor que ya no existe)</source>
        <translation>(un server che non esiste più)</translation>
    </message>
    <message>
        <source>Remoto</source>
        <translation>Remoto</translation>
    </message>
    <message>
        <source>Proxy SOCKS</source>
        <translation>Proxy SOCKS</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Locale</translation>
    </message>
    <message>
        <source>libre</source>
        <translation>automatica</translation>
    </message>
    <message>
        <source>(lo que pida cada programa)</source>
        <translation>(quella chiesta da ogni programma)</translation>
    </message>
    <message>
        <source>Sí</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Hay cambios sin guardar en «%1».</source>
        <translation>Ci sono modifiche non salvate in «%1».</translation>
    </message>
    <message>
        <source>Descartar</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Falta el servidor.</source>
        <translation>Manca il server.</translation>
    </message>
    <message>
        <source>Falta el usuario.</source>
        <translation>Manca l’utente.</translation>
    </message>
    <message>
        <source>No se encuentra el archivo de la clave: %1</source>
        <translation>File della chiave non trovato: %1</translation>
    </message>
    <message>
        <source>Túnel %1: %2</source>
        <translation>Tunnel %1: %2</translation>
    </message>
    <message>
        <source>Dos túneles escuchan en el mismo puerto, %1.</source>
        <translation>Due tunnel sono in ascolto sulla stessa porta, %1.</translation>
    </message>
    <message>
        <source>Servidor «%1» guardado.</source>
        <translation>Server «%1» salvato.</translation>
    </message>
    <message>
        <source>%1 (copia)</source>
        <translation>%1 (copia)</translation>
    </message>
    <message>
        <source>¿Eliminar el servidor «%1»?</source>
        <translation>Eliminare il server «%1»?</translation>
    </message>
    <message>
        <source>No se pudo descifrar la contraseña guardada. Escríbala de nuevo.</source>
        <translation>Impossibile decifrare la password salvata. Digitarla di nuovo.</translation>
    </message>
    <message>
        <source>No se pudo descifrar la frase de paso guardada. Escríbala de nuevo.</source>
        <translation>Impossibile decifrare la passphrase salvata. Digitarla di nuovo.</translation>
    </message>
</context>
<context>
    <name>SshSession</name>
    <message>
        <source>Conexión cerrada</source>
        <translation>Connessione chiusa</translation>
    </message>
    <message>
        <source>Error de conexión SSH</source>
        <translation>Errore di connessione SSH</translation>
    </message>
    <message>
        <source>Se perdió la conexión: %1</source>
        <translation>Connessione persa: %1</translation>
    </message>
    <message>
        <source>el servidor cerró el canal</source>
        <translation>il server ha chiuso il canale</translation>
    </message>
    <message>
        <source>Se perdió la conexión: el servidor no responde</source>
        <translation>Connessione persa: il server non risponde</translation>
    </message>
    <message>
        <source>Abriendo el canal SFTP…</source>
        <translation>Apertura del canale SFTP…</translation>
    </message>
    <message>
        <source>El servidor no ofrece SFTP: %1</source>
        <translation>Il server non offre SFTP: %1</translation>
    </message>
    <message>
        <source>Canal SFTP abierto; carpeta personal: %1</source>
        <translation>Canale SFTP aperto; cartella home: %1</translation>
    </message>
    <message>
        <source>Negociando la conexión SSH…</source>
        <translation>Negoziazione della connessione SSH…</translation>
    </message>
    <message>
        <source>Falló la negociación SSH: %1</source>
        <translation>Negoziazione SSH non riuscita: %1</translation>
    </message>
    <message>
        <source>Negociado con %1 (intercambio %2, cifrado %3)</source>
        <translation>Negoziato con %1 (scambio chiavi %2, cifratura %3)</translation>
    </message>
    <message>
        <source>Clave del servidor: %1 %2</source>
        <translation>Chiave del server: %1 %2</translation>
    </message>
    <message>
        <source>La clave del servidor es la conocida</source>
        <translation>La chiave del server è quella già nota</translation>
    </message>
    <message>
        <source>Autenticándose como %1…</source>
        <translation>Autenticazione come %1…</translation>
    </message>
    <message>
        <source>Acceso denegado: el servidor no aceptó ninguna clave ni la contraseña</source>
        <translation>Accesso negato: il server non ha accettato né chiavi né la password</translation>
    </message>
    <message>
        <source>Buscando la dirección de %1…</source>
        <translation>Ricerca dell’indirizzo di %1…</translation>
    </message>
    <message>
        <source>No se pudo resolver el servidor %1: %2</source>
        <translation>Impossibile risolvere il server %1: %2</translation>
    </message>
    <message>
        <source>Abriendo la conexión TCP con %1, puerto %2…</source>
        <translation>Apertura della connessione TCP con %1, porta %2…</translation>
    </message>
    <message>
        <source>Tiempo de espera agotado</source>
        <translation>Tempo di attesa scaduto</translation>
    </message>
    <message>
        <source>Conexión TCP establecida con %1</source>
        <translation>Connessione TCP stabilita con %1</translation>
    </message>
    <message>
        <source>No se pudo llegar a %1:%2 por el servidor intermedio: %3</source>
        <translation>Impossibile raggiungere %1:%2 tramite il server intermedio: %3</translation>
    </message>
    <message>
        <source>No se pudo conectar con %1:%2: %3</source>
        <translation>Impossibile connettersi a %1:%2: %3</translation>
    </message>
    <message>
        <source>El servidor no presentó una clave válida</source>
        <translation>Il server non ha presentato una chiave valida</translation>
    </message>
    <message>
        <source>¡La clave del servidor %1 cambió! Puede ser un intento de suplantación (ataque de intermediario). No se conectó. Si el cambio es legítimo, borre la línea de ese servidor en %2.</source>
        <translation>La chiave del server %1 è cambiata! Potrebbe essere un tentativo di sostituzione (attacco man-in-the-middle). La connessione non è stata stabilita. Se il cambiamento è legittimo, eliminare la riga di quel server in %2.</translation>
    </message>
    <message>
        <source>El servidor no pidió autenticación</source>
        <translation>Il server non ha richiesto l’autenticazione</translation>
    </message>
    <message>
        <source>El servidor acepta: %1</source>
        <translation>Il server accetta: %1</translation>
    </message>
    <message>
        <source>Probando las claves del agente SSH…</source>
        <translation>Prova delle chiavi dell’agente SSH…</translation>
    </message>
    <message>
        <source>Autenticado con una clave del agente SSH</source>
        <translation>Autenticato con una chiave dell’agente SSH</translation>
    </message>
    <message>
        <source>Probando la clave %1…</source>
        <translation>Prova della chiave %1…</translation>
    </message>
    <message>
        <source>Autenticado con la clave %1</source>
        <translation>Autenticato con la chiave %1</translation>
    </message>
    <message>
        <source>El servidor no aceptó esa clave</source>
        <translation>Il server non ha accettato quella chiave</translation>
    </message>
    <message>
        <source>La clave está protegida y ninguna frase de paso la abrió</source>
        <translation>La chiave è protetta e nessuna passphrase l’ha aperta</translation>
    </message>
    <message>
        <source>No hay contraseña para probar</source>
        <translation>Nessuna password da provare</translation>
    </message>
    <message>
        <source>Probando la contraseña…</source>
        <translation>Prova della password…</translation>
    </message>
    <message>
        <source>Autenticado con la contraseña</source>
        <translation>Autenticato con la password</translation>
    </message>
    <message>
        <source>El servidor no aceptó la contraseña</source>
        <translation>Il server non ha accettato la password</translation>
    </message>
    <message>
        <source>Probando la contraseña por teclado interactivo…</source>
        <translation>Prova della password tramite tastiera interattiva…</translation>
    </message>
    <message>
        <source>Autenticado por teclado interactivo</source>
        <translation>Autenticato tramite tastiera interattiva</translation>
    </message>
    <message>
        <source>Conectando con %1@%2:%3…</source>
        <translation>Connessione a %1@%2:%3…</translation>
    </message>
    <message>
        <source>Conectado a %1@%2:%3</source>
        <translation>Connesso a %1@%2:%3</translation>
    </message>
    <message>
        <source>Servidor desconocido: se pide al usuario que confirme su clave</source>
        <translation>Server sconosciuto: si chiede all’utente di confermarne la chiave</translation>
    </message>
    <message>
        <source>La clave %1 está protegida: se pide la frase de paso</source>
        <translation>La chiave %1 è protetta: viene chiesta la passphrase</translation>
    </message>
    <message>
        <source>El usuario aceptó la clave del servidor</source>
        <translation>L’utente ha accettato la chiave del server</translation>
    </message>
    <message>
        <source>Conexión cancelada: no se aceptó la clave del servidor</source>
        <translation>Connessione annullata: la chiave del server non è stata accettata</translation>
    </message>
    <message>
        <source>Se ingresó la frase de paso</source>
        <translation>La passphrase è stata inserita</translation>
    </message>
    <message>
        <source>Conexión cancelada: falta la frase de paso de la clave</source>
        <translation>Connessione annullata: manca la passphrase della chiave</translation>
    </message>
    <message>
        <source>Un servidor no puede ser su propio intermedio</source>
        <translation>Un server non può essere il proprio server intermedio</translation>
    </message>
    <message>
        <source>No se pudo entrar al servidor intermedio %1: %2</source>
        <translation>Impossibile accedere al server intermedio %1: %2</translation>
    </message>
    <message>
        <source>(sin dirección)</source>
        <translation>(senza indirizzo)</translation>
    </message>
    <message>
        <source>no tiene un servidor configurado</source>
        <translation>non ha un server configurato</translation>
    </message>
    <message>
        <source>Se pasa por el servidor intermedio %1</source>
        <translation>Passaggio tramite il server intermedio %1</translation>
    </message>
    <message>
        <source>El servidor intermedio no abrió el camino: %1</source>
        <translation>Il server intermedio non ha aperto il percorso: %1</translation>
    </message>
    <message>
        <source>El servidor no acepta la clave RSA %1 firmada con SHA-1 (ssh-rsa), la única firma RSA de este programa: use una clave Ed25519 o ECDSA, o permita ssh-rsa en ese servidor</source>
        <translation>Il server non accetta la chiave RSA %1 firmata con SHA-1 (ssh-rsa), l’unica firma RSA di questo programma: usare una chiave Ed25519 o ECDSA, oppure consentire ssh-rsa su quel server</translation>
    </message>
    <message>
        <source>Acceso denegado: el servidor no acepta claves RSA firmadas con SHA-1 (ssh-rsa), la única firma RSA de este programa. Use una clave Ed25519 o ECDSA, o permita ssh-rsa en ese servidor.</source>
        <translation>Accesso negato: il server non accetta chiavi RSA firmate con SHA-1 (ssh-rsa), l’unica firma RSA di questo programma. Usare una chiave Ed25519 o ECDSA, oppure consentire ssh-rsa su quel server.</translation>
    </message>
    <message>
        <source>«%1» del agente SSH</source>
        <translation>«%1» dell’agente SSH</translation>
    </message>
</context>
<context>
    <name>SshShell</name>
    <message>
        <source>El servidor no abrió un canal</source>
        <translation>Il server non ha aperto un canale</translation>
    </message>
    <message>
        <source>El servidor no dio una terminal</source>
        <translation>Il server non ha fornito un terminale</translation>
    </message>
    <message>
        <source>El servidor no abrió la consola</source>
        <translation>Il server non ha aperto la console</translation>
    </message>
</context>
<context>
    <name>SshTransfer</name>
    <message>
        <source>No se pudo crear la carpeta %1</source>
        <translation>Impossibile creare la cartella %1</translation>
    </message>
</context>
<context>
    <name>SshTransferQueue</name>
    <message>
        <source>Cancelar</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Bajando a %1</source>
        <translation>Scaricamento in %1</translation>
    </message>
    <message>
        <source>Subiendo a %1</source>
        <translation>Caricamento su %1</translation>
    </message>
    <message>
        <source>Ya existen en el destino:
%1</source>
        <translation>Esistono già nella destinazione:
%1</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Saltear esos</source>
        <translation>Salta questi</translation>
    </message>
    <message>
        <source>Transferencia cancelada</source>
        <translation>Trasferimento annullato</translation>
    </message>
    <message>
        <source>Listo: %1</source>
        <translation>Completato: %1</translation>
    </message>
    <message>
        <source>Hubo errores:
%1</source>
        <translation>Si sono verificati errori:
%1</translation>
    </message>
    <message>
        <source>Borrando…</source>
        <translation>Eliminazione…</translation>
    </message>
</context>
<context>
    <name>SshTunnel</name>
    <message>
        <source>El túnel SOCKS de %1:%2 es un proxy abierto: sin usuario ni lista de clientes, cualquiera que llegue a ese puerto sale por el servidor</source>
        <translation>Il tunnel SOCKS su %1:%2 è un proxy aperto: senza utente né elenco di client, chiunque raggiunga quella porta esce tramite il server</translation>
    </message>
    <message>
        <source>dirección inválida</source>
        <translation>indirizzo non valido</translation>
    </message>
    <message>
        <source>No se pudo escuchar en %1:%2: %3</source>
        <translation>Impossibile mettersi in ascolto su %1:%2: %3</translation>
    </message>
    <message>
        <source>El servidor no aceptó escuchar en %1:%2: %3</source>
        <translation>Il server ha rifiutato di mettersi in ascolto su %1:%2: %3</translation>
    </message>
    <message>
        <source>No se entiende la lista de direcciones permitidas: %1</source>
        <translation>L’elenco degli indirizzi consentiti non è comprensibile: %1</translation>
    </message>
    <message>
        <source>El proxy tiene usuario pero no contraseña: escríbala de nuevo en Servidores SSH</source>
        <translation>Il proxy ha un utente ma non una password: digitarla di nuovo in Server SSH</translation>
    </message>
    <message>
        <source>El túnel de %1:%2 no se abre: %3</source>
        <translation>Il tunnel su %1:%2 non si apre: %3</translation>
    </message>
</context>
<context>
    <name>SshTunnelDialog</name>
    <message>
        <source>Túnel SSH</source>
        <translation>Tunnel SSH</translation>
    </message>
    <message>
        <source>Local: un puerto de esta computadora llega a un servicio del servidor</source>
        <translation>Locale: una porta di questo computer raggiunge un servizio del server</translation>
    </message>
    <message>
        <source>Remoto: un puerto del servidor llega a un servicio de esta computadora</source>
        <translation>Remoto: una porta del server raggiunge un servizio di questo computer</translation>
    </message>
    <message>
        <source>Dinámico: un proxy SOCKS que sale a internet desde el servidor</source>
        <translation>Dinamico: un proxy SOCKS che esce su Internet dal server</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Ej.: MariaDB del servidor</source>
        <translation>Es.: MariaDB del server</translation>
    </message>
    <message>
        <source>Descripción:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>127.0.0.1: sólo esta misma computadora (lo más seguro). 0.0.0.0: cualquiera que llegue a ella por la red.</source>
        <translation>127.0.0.1: solo questo computer (la scelta più sicura). 0.0.0.0: chiunque lo raggiunga dalla rete.</translation>
    </message>
    <message>
        <source>el que esté libre</source>
        <translation>automatica</translation>
    </message>
    <message>
        <source>puerto</source>
        <translation>porta</translation>
    </message>
    <message>
        <source>Abrirlo al conectar</source>
        <translation>Aprilo alla connessione</translation>
    </message>
    <message>
        <source>Más conexiones a la vez se rechazan.</source>
        <translation>Le connessioni in eccesso vengono rifiutate.</translation>
    </message>
    <message>
        <source>Conexiones a la vez, como mucho:</source>
        <translation>Connessioni simultanee, al massimo:</translation>
    </message>
    <message>
        <source>Ej.: 192.168.1.0/24, 10.0.0.7 — vacío: cualquiera</source>
        <translation>Es.: 192.168.1.0/24, 10.0.0.7 — vuoto: chiunque</translation>
    </message>
    <message>
        <source>Cuando el túnel escucha en la red, sólo estas direcciones o redes pueden usarlo. Esta misma computadora siempre puede.</source>
        <translation>Quando il tunnel è in ascolto sulla rete, solo questi indirizzi o reti possono usarlo. Questo computer può sempre farlo.</translation>
    </message>
    <message>
        <source>Permitir sólo desde:</source>
        <translation>Consenti solo da:</translation>
    </message>
    <message>
        <source>Vacío: sin usuario ni contraseña</source>
        <translation>Vuoto: senza utente né password</translation>
    </message>
    <message>
        <source>Usuario del proxy:</source>
        <translation>Utente del proxy:</translation>
    </message>
    <message>
        <source>Generar</source>
        <translation>Genera</translation>
    </message>
    <message>
        <source>Una contraseña al azar, larga</source>
        <translation>Una password casuale e lunga</translation>
    </message>
    <message>
        <source>Mostrar</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Contraseña del proxy:</source>
        <translation>Password del proxy:</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Guardada (cifrada)</source>
        <translation>Salvata (cifrata)</translation>
    </message>
    <message>
        <source>Por ejemplo, para la base de datos que el servidor sólo escucha en sí mismo: escuchar en 127.0.0.1 puerto 3306, destino 127.0.0.1 puerto 3306. Después, los programas de esta computadora usan localhost:3306.</source>
        <translation>Per esempio, per il database che il server ascolta solo su sé stesso: ascolto su 127.0.0.1 porta 3306, destinazione 127.0.0.1 porta 3306. Poi i programmi di questo computer usano localhost:3306.</translation>
    </message>
    <message>
        <source>Escuchar en esta computadora:</source>
        <translation>In ascolto su questo computer:</translation>
    </message>
    <message>
        <source>Destino, visto desde el servidor:</source>
        <translation>Destinazione, vista dal server:</translation>
    </message>
    <message>
        <source>Por ejemplo, para mostrarle al servidor un programa que corre acá: el servidor escucha en 127.0.0.1 puerto 8080 y cada conexión llega a localhost:3000 de esta computadora.</source>
        <translation>Per esempio, per mostrare al server un programma che gira qui: il server ascolta su 127.0.0.1 porta 8080 e ogni connessione arriva a localhost:3000 di questo computer.</translation>
    </message>
    <message>
        <source>Escuchar en el servidor:</source>
        <translation>In ascolto sul server:</translation>
    </message>
    <message>
        <source>Destino, visto desde esta computadora:</source>
        <translation>Destinazione, vista da questo computer:</translation>
    </message>
    <message>
        <source>Configure el navegador u otro programa con el proxy SOCKS 5 de esta computadora (127.0.0.1 y el puerto de acá): sus conexiones salen a internet desde el servidor, cifradas hasta él.</source>
        <translation>Configurare il browser o un altro programma con il proxy SOCKS 5 di questo computer (127.0.0.1 e la porta indicata qui): le sue connessioni escono su Internet dal server, cifrate fino a esso.</translation>
    </message>
    <message>
        <source>Proxy en esta computadora:</source>
        <translation>Proxy su questo computer:</translation>
    </message>
    <message>
        <source>Atención: si el servidor lo permite (GatewayPorts), el puerto queda abierto a su red o a internet, y cualquiera llega por él a %1:%2 de esta computadora.</source>
        <translation>Attenzione: se il server lo consente (GatewayPorts), la porta resta aperta sulla sua rete o su Internet, e chiunque può raggiungere attraverso di essa %1:%2 di questo computer.</translation>
    </message>
    <message>
        <source>El proxy escucha en la red: la contraseña del proxy viaja sin cifrar dentro de su red local.</source>
        <translation>Il proxy è in ascolto sulla rete: la sua password viaggia senza cifratura all’interno della rete locale.</translation>
    </message>
    <message>
        <source>Atención: el proxy escucha en la red sin contraseña; sólo lo limita la lista de direcciones.</source>
        <translation>Attenzione: il proxy è in ascolto sulla rete senza password; lo limita solo l’elenco di indirizzi.</translation>
    </message>
    <message>
        <source>Peligro: un proxy abierto a la red y sin contraseña deja que cualquiera navegue como si fuera el servidor. Póngale usuario y contraseña, limite quién puede, o escuche en 127.0.0.1.</source>
        <translation>Pericolo: un proxy aperto sulla rete e senza password permette a chiunque di navigare come se fosse il server. Impostare utente e password, limitare chi può usarlo, o mettersi in ascolto su 127.0.0.1.</translation>
    </message>
    <message>
        <source>Atención: escucha en la red y cualquiera que llegue a esta computadora puede usar el túnel para entrar a %1:%2 del servidor. Limite quién puede, o escuche en 127.0.0.1.</source>
        <translation>Attenzione: è in ascolto sulla rete e chiunque raggiunga questo computer può usare il tunnel per accedere a %1:%2 del server. Limitare chi può usarlo, o mettersi in ascolto su 127.0.0.1.</translation>
    </message>
    <message>
        <source>Falta el destino.</source>
        <translation>Manca la destinazione.</translation>
    </message>
    <message>
        <source>Falta el puerto de destino.</source>
        <translation>Manca la porta di destinazione.</translation>
    </message>
    <message>
        <source>Un túnel local necesita un puerto fijo en esta computadora, para que los programas sepan dónde está.</source>
        <translation>Un tunnel locale ha bisogno di una porta fissa su questo computer, perché i programmi sappiano dove trovarlo.</translation>
    </message>
    <message>
        <source>No se entiende la lista de direcciones permitidas: %1</source>
        <translation>L’elenco degli indirizzi consentiti non è comprensibile: %1</translation>
    </message>
    <message>
        <source>El proxy tiene usuario pero no contraseña.</source>
        <translation>Il proxy ha un utente ma non una password.</translation>
    </message>
    <message>
        <source>Tiene que admitir al menos una conexión.</source>
        <translation>Deve ammettere almeno una connessione.</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Copiar</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V</source>
        <translation>Ctrl+Shift+V</translation>
    </message>
    <message>
        <source>Seleccionar todo</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Borrar el historial</source>
        <translation>Cancella la cronologia</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>No se sabe de dónde vino «%1»: no tiene su registro en la papelera.</source>
        <translation>Non si sa da dove provenga «%1»: nel cestino mancano le sue informazioni.</translation>
    </message>
    <message>
        <source>No se restauró «%1»: en su lugar original ya hay algo con ese nombre (%2).</source>
        <translation>«%1» non è stato ripristinato: nella sua posizione originale c’è già un elemento con lo stesso nome (%2).</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta %1 para restaurar «%2».</source>
        <translation>Impossibile creare la cartella %1 per ripristinare «%2».</translation>
    </message>
    <message>
        <source>No se restauró «%1»: ya hay algo con ese nombre (%2).</source>
        <translation>«%1» non è stato ripristinato: esiste già un elemento con lo stesso nome (%2).</translation>
    </message>
    <message>
        <source>No se pudo restaurar «%1».</source>
        <translation>Impossibile ripristinare «%1».</translation>
    </message>
</context>
<context>
    <name>TrashDialog</name>
    <message>
        <source>Papelera</source>
        <translation>Cestino</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Carpeta original</source>
        <translation>Cartella originale</translation>
    </message>
    <message>
        <source>Fecha de borrado</source>
        <translation>Data di eliminazione</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Restaurar</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Mostrar en su carpeta</source>
        <translation>Mostra nella sua cartella</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Elimina definitivamente</translation>
    </message>
    <message>
        <source>Vaciar papelera</source>
        <translation>Svuota cestino</translation>
    </message>
    <message>
        <source>Leyendo la papelera…</source>
        <translation>Lettura del cestino…</translation>
    </message>
    <message>
        <source>(desconocida)</source>
        <translation>(sconosciuta)</translation>
    </message>
    <message>
        <source>Carpeta</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>La papelera está vacía.</source>
        <translation>Il cestino è vuoto.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln elemento(s) en la papelera</source>
        <translation>
            <numerusform>%Ln elemento nel cestino</numerusform>
            <numerusform>%Ln elementi nel cestino</numerusform>
        </translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente «%1»?</source>
        <translation>Eliminare definitivamente «%1»?</translation>
    </message>
    <message numerus="yes">
        <source>¿Eliminar definitivamente %Ln elemento(s)?</source>
        <translation>
            <numerusform>Eliminare definitivamente %Ln elemento?</numerusform>
            <numerusform>Eliminare definitivamente %Ln elementi?</numerusform>
        </translation>
    </message>
    <message>
        <source>Esta acción no se puede deshacer.</source>
        <translation>Questa azione non può essere annullata.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annulla</translation>
    </message>
    <message numerus="yes">
        <source>¿Vaciar la papelera? Se eliminarán definitivamente %Ln elemento(s).</source>
        <translation>
            <numerusform>Svuotare il cestino? %Ln elemento verrà eliminato definitivamente.</numerusform>
            <numerusform>Svuotare il cestino? %Ln elementi verranno eliminati definitivamente.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln elemento(s)</source>
        <translation>
            <numerusform>%Ln elemento</numerusform>
            <numerusform>%Ln elementi</numerusform>
        </translation>
    </message>
    <message>
        <source>La aplicación donde soltó %1 no lo aceptó: no es un tipo de archivo compatible con ella.</source>
        <translation>L’applicazione in cui è stato rilasciato %1 non l’ha accettato: non è un tipo di file che supporta.</translation>
    </message>
    <message>
        <source>«%1» no está en la papelera.</source>
        <translation>«%1» non è nel cestino.</translation>
    </message>
    <message>
        <source>No se pudo enviar «%1» a la papelera; no se reemplazó.</source>
        <translation>Impossibile spostare «%1» nel cestino; non è stato sostituito.</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Ya existe «%1» en esta carpeta.</source>
        <translation>«%1» esiste già in questa cartella.</translation>
    </message>
    <message>
        <source>«Reemplazar» envía lo que hay ahí a la papelera.</source>
        <translation>«Sostituisci» sposta nel cestino ciò che c’è già.</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Mantener ambos</source>
        <translation>Mantieni entrambi</translation>
    </message>
    <message>
        <source>Renombrar…</source>
        <translation>Rinomina…</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Nombre nuevo para «%1»:</source>
        <translation>Nuovo nome per «%1»:</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>Il nome «%1» non è valido.</translation>
    </message>
</context>
<context>
    <name>UndoManager</name>
    <message>
        <source>Crear directorio</source>
        <translation>Creazione cartella</translation>
    </message>
    <message>
        <source>Crear archivo</source>
        <translation>Creazione file</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Rinomina</translation>
    </message>
    <message numerus="yes">
        <source>Renombrar %Ln archivo(s)</source>
        <translation>
            <numerusform>Rinomina di %Ln file</numerusform>
            <numerusform>Rinomina di %Ln file</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Eliminar %Ln archivo(s)</source>
        <translation>
            <numerusform>Eliminazione di %Ln file</numerusform>
            <numerusform>Eliminazione di %Ln file</numerusform>
        </translation>
    </message>
    <message>
        <source>Extraer</source>
        <translation>Estrazione</translation>
    </message>
    <message numerus="yes">
        <source>Copiar %Ln archivo(s)</source>
        <translation>
            <numerusform>Copia di %Ln file</numerusform>
            <numerusform>Copia di %Ln file</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Mover %Ln archivo(s)</source>
        <translation>
            <numerusform>Spostamento di %Ln file</numerusform>
            <numerusform>Spostamento di %Ln file</numerusform>
        </translation>
    </message>
</context>
</TS>
