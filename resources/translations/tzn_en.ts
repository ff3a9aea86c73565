<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>AppChooserDialog</name>
    <message>
        <source>Escoger aplicación</source>
        <translation>Choose application</translation>
    </message>
    <message>
        <source>Escoger una aplicación para empezar un documento nuevo en «%1»</source>
        <translation>Choose an application to start a new document in “%1”</translation>
    </message>
    <message>
        <source>Escoger una aplicación para abrir «%1»</source>
        <translation>Choose an application to open “%1”</translation>
    </message>
    <message numerus="yes">
        <source>Escoger una aplicación para abrir %Ln archivo(s)</source>
        <translation>
            <numerusform>Choose an application to open %Ln file</numerusform>
            <numerusform>Choose an application to open %Ln files</numerusform>
        </translation>
    </message>
    <message>
        <source>Definir como aplicación predeterminada para abrir archivos %1</source>
        <translation>Set as the default application for %1 files</translation>
    </message>
    <message>
        <source>Buscar una aplicación…</source>
        <translation>Search for an application…</translation>
    </message>
    <message>
        <source>Mostrar todas las aplicaciones instaladas</source>
        <translation>Show all installed applications</translation>
    </message>
    <message>
        <source>Escoger otra…</source>
        <translation>Choose another…</translation>
    </message>
    <message>
        <source>No se pudo abrir con «%1».</source>
        <translation>Could not open with “%1”.</translation>
    </message>
    <message>
        <source>No se pudo dejar «%1» como aplicación predeterminada.</source>
        <translation>Could not make “%1” the default application.</translation>
    </message>
    <message>
        <source>«%1» no es un programa.</source>
        <translation>“%1” is not a program.</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <source>El archivo está incompleto.</source>
        <translation>The archive is incomplete.</translation>
    </message>
    <message>
        <source>Los datos comprimidos están dañados.</source>
        <translation>The compressed data is damaged.</translation>
    </message>
    <message>
        <source>No es un archivo comprimido que este programa sepa abrir.</source>
        <translation>This is not an archive this program can open.</translation>
    </message>
    <message>
        <source>No es un archivo TAR válido o está dañado.</source>
        <translation>This is not a valid TAR archive, or it is damaged.</translation>
    </message>
    <message>
        <source>No es un archivo ZIP válido o está dañado.</source>
        <translation>This is not a valid ZIP archive, or it is damaged.</translation>
    </message>
    <message>
        <source>%1: la ruta sale de la carpeta de destino; no se extrajo.</source>
        <translation>%1: the path leads out of the target folder; not extracted.</translation>
    </message>
    <message>
        <source>No se pudo escribir %1: %2</source>
        <translation>Could not write %1: %2</translation>
    </message>
    <message>
        <source>No se pudo escribir %1.</source>
        <translation>Could not write %1.</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta %1.</source>
        <translation>Could not create the folder %1.</translation>
    </message>
    <message>
        <source>La carpeta de destino no existe: %1</source>
        <translation>The target folder does not exist: %1</translation>
    </message>
    <message>
        <source>%1: el contenido no coincide con su suma de control.</source>
        <translation>%1: the contents do not match their checksum.</translation>
    </message>
    <message>
        <source>%1: los datos comprimidos están dañados.</source>
        <translation>%1: the compressed data is damaged.</translation>
    </message>
    <message>
        <source>%1: el archivo está incompleto.</source>
        <translation>%1: the archive is incomplete.</translation>
    </message>
    <message>
        <source>%1: está protegido con contraseña; no se extrajo.</source>
        <translation>%1: it is password-protected; not extracted.</translation>
    </message>
    <message>
        <source>%1: usa un método de compresión que este programa no maneja.</source>
        <translation>%1: it uses a compression method this program does not handle.</translation>
    </message>
    <message>
        <source>%1: la entrada está dañada.</source>
        <translation>%1: the entry is damaged.</translation>
    </message>
</context>
<context>
    <name>AskpassDialog</name>
    <message>
        <source>Ombrelune Tessarine — autenticación</source>
        <translation>Ombrelune Tessarine — authentication</translation>
    </message>
    <message>
        <source>Se necesitan privilegios de administrador</source>
        <translation>Administrator rights are needed</translation>
    </message>
    <message>
        <source>Mostrar u ocultar la contraseña</source>
        <translation>Show or hide the password</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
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
        <translation>%1 could not get its name back and was left with the hidden temporary name %2</translation>
    </message>
    <message>
        <source>%1 no pudo volver a su nombre y quedó como %2</source>
        <translation>%1 could not get its name back and was left as %2</translation>
    </message>
    <message>
        <source>No se pudo renombrar %1</source>
        <translation>Could not rename %1</translation>
    </message>
    <message>
        <source>No se pudo renombrar %1 a %2</source>
        <translation>Could not rename %1 to %2</translation>
    </message>
    <message>
        <source>Expresión regular inválida: %1</source>
        <translation>Invalid regular expression: %1</translation>
    </message>
    <message>
        <source>Sin cambios</source>
        <translation>No change</translation>
    </message>
    <message>
        <source>Nombre vacío</source>
        <translation>Empty name</translation>
    </message>
    <message>
        <source>Nombre inválido</source>
        <translation>Invalid name</translation>
    </message>
    <message>
        <source>Nombre repetido</source>
        <translation>Repeated name</translation>
    </message>
    <message>
        <source>Ya existe</source>
        <translation>Already exists</translation>
    </message>
</context>
<context>
    <name>BatchRenameDialog</name>
    <message>
        <source>Renombrado por lotes (%1 archivos)</source>
        <translation>Batch rename (%1 files)</translation>
    </message>
    <message>
        <source>Opciones</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>{name} nombre, {ext} extensión, {#} número, {date} fecha YYYYMMDD
Si el archivo no tiene extensión, «.{ext}» se omite.</source>
        <translation>{name} name, {ext} extension, {#} number, {date} date YYYYMMDD
If the file has no extension, “.{ext}” is left out.</translation>
    </message>
    <message>
        <source>Patrón:</source>
        <translation>Pattern:</translation>
    </message>
    <message>
        <source>{name} nombre, {ext} extensión, {date} fecha AAAAMMDD, # la cuenta — tantas posiciones como almohadillas: ## da 02, aa o 2a</source>
        <translation>{name} name, {ext} extension, {date} date YYYYMMDD, # the count — as many places as hash signs: ## gives 02, aa or 2a</translation>
    </message>
    <message>
        <source>Buscar:</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>Reemplazar:</source>
        <translation>Replace:</translation>
    </message>
    <message>
        <source>Usar regex</source>
        <translation>Use regex</translation>
    </message>
    <message>
        <source>Inicio:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Su forma decide la clase de serie: «1» o «02» cuenta con números, «a» con letras, «2a» mezclando las dos. La cuenta avanza sola: 09 sigue en 10, z en aa, 2z en 3a.</source>
        <translation>Its form decides the kind of series: “1” or “02” counts with numbers, “a” with letters, “2a” mixing both. The count carries over by itself: 09 goes on to 10, z to aa, 2z to 3a.</translation>
    </message>
    <message>
        <source>Paso:</source>
        <translation>Step:</translation>
    </message>
    <message>
        <source>Relleno #:</source>
        <translation>Padding #:</translation>
    </message>
    <message>
        <source>Continuar la serie del nombre cuando se repite</source>
        <translation>Continue the name’s series when it repeats</translation>
    </message>
    <message>
        <source>Si el patrón le da el mismo nombre a varios archivos, el primero queda como usted lo escribió y los demás siguen la cuenta con la que ese nombre termina: «prueba 2a» sigue en 2b, 2c, 2d, e «informe-07» en 08, 09. Si el nombre no termina en una cuenta, se le agrega una. Los nombres escritos a mano no se tocan, y la serie saltea los nombres que ya estén ocupados.</source>
        <translation>If the pattern gives several files the same name, the first keeps it as you wrote it and the others continue the count that name ends with: “test 2a” goes on with 2b, 2c, 2d, and “report-07” with 08, 09. If the name does not end in a count, one is added. Names typed by hand are not touched, and the series skips names that are already taken.</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Nuevo nombre</source>
        <translation>New name</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Puede editar cualquier nombre a mano en la columna «Nuevo nombre». Vaciar la celda devuelve ese archivo al patrón.</source>
        <translation>You can edit any name by hand in the “New name” column. Emptying the cell returns that file to the pattern.</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message numerus="yes">
        <source>%Ln conflicto(s): corrija el patrón para poder aplicar.</source>
        <translation>
            <numerusform>%Ln conflict: correct the pattern to be able to apply.</numerusform>
            <numerusform>%Ln conflicts: correct the pattern to be able to apply.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Se renombrarán %Ln archivo(s).</source>
        <translation>
            <numerusform>%Ln file will be renamed.</numerusform>
            <numerusform>%Ln files will be renamed.</numerusform>
        </translation>
    </message>
    <message>
        <source>No hay cambios que aplicar.</source>
        <translation>There are no changes to apply.</translation>
    </message>
    <message>
        <source>No se renombró ningún archivo.</source>
        <translation>No file was renamed.</translation>
    </message>
    <message>
        <source>No todos los archivos pudieron volver a su nombre anterior; abajo se indica dónde quedó cada uno.</source>
        <translation>Not every file could get its former name back; below you can see where each one was left.</translation>
    </message>
    <message>
        <source>Renombrado por lotes</source>
        <translation>Batch rename</translation>
    </message>
</context>
<context>
    <name>ClipboardManager</name>
    <message>
        <source>Portapapeles</source>
        <translation>Clipboard</translation>
    </message>
    <message>
        <source>El portapapeles cambió mientras se elegía el nombre. Vuelva a intentarlo.</source>
        <translation>The clipboard changed while the name was being chosen. Please try again.</translation>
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
        <translation>Save clipboard as file</translation>
    </message>
    <message>
        <source>portapapeles</source>
        <translation>clipboard</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Formato / Extensión:</source>
        <translation>Format / Extension:</translation>
    </message>
    <message>
        <source>Sin extensión (respetar formato internamente)</source>
        <translation>No extension (keep the format inside)</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>No se pudo guardar el archivo.</source>
        <translation>The file could not be saved.</translation>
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
        <translation>7-Zip, which the program uses to create archives, was not found. Reinstall the program.</translation>
    </message>
    <message>
        <source>No hay nada que comprimir.</source>
        <translation>There is nothing to compress.</translation>
    </message>
    <message>
        <source>Formato de compresión desconocido: %1</source>
        <translation>Unknown compression format: %1</translation>
    </message>
    <message>
        <source>No se pudo ejecutar 7-Zip (%1).</source>
        <translation>Could not run 7-Zip (%1).</translation>
    </message>
    <message>
        <source>7-Zip terminó con el código %1.</source>
        <translation>7-Zip ended with code %1.</translation>
    </message>
    <message>
        <source>No se pudo reemplazar %1.</source>
        <translation>Could not replace %1.</translation>
    </message>
    <message>
        <source>No se pudo guardar %1.</source>
        <translation>Could not save %1.</translation>
    </message>
    <message>
        <source>No se pudo crear el archivo comprimido.</source>
        <translation>Could not create the archive.</translation>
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
        <translation>FTP connections</translation>
    </message>
    <message>
        <source>Conexiones guardadas</source>
        <translation>Saved connections</translation>
    </message>
    <message>
        <source>✚ Nueva</source>
        <translation>✚ New</translation>
    </message>
    <message>
        <source>Limpiar formulario para nueva conexión</source>
        <translation>Clear the form for a new connection</translation>
    </message>
    <message>
        <source>✖ Eliminar</source>
        <translation>✖ Delete</translation>
    </message>
    <message>
        <source>Eliminar conexión seleccionada</source>
        <translation>Delete the selected connection</translation>
    </message>
    <message>
        <source>Parámetros de conexión</source>
        <translation>Connection settings</translation>
    </message>
    <message>
        <source>Ej: Mi servidor FTP</source>
        <translation>E.g. My FTP server</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Protocolo:</source>
        <translation>Protocol:</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Puerto:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Usuario:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Mostrar/ocultar contraseña</source>
        <translation>Show/hide password</translation>
    </message>
    <message>
        <source>Contraseña:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Ruta remota:</source>
        <translation>Remote path:</translation>
    </message>
    <message>
        <source>Guardar contraseña</source>
        <translation>Save password</translation>
    </message>
    <message>
        <source>💾 Guardar en lista</source>
        <translation>💾 Save to list</translation>
    </message>
    <message>
        <source>Guarda los datos del formulario en la lista de conexiones</source>
        <translation>Saves the form in the list of connections</translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Guardada (cifrada)</source>
        <translation>Saved (encrypted)</translation>
    </message>
    <message>
        <source>Validación</source>
        <translation>Validation</translation>
    </message>
    <message>
        <source>El host no puede estar vacío.</source>
        <translation>The host cannot be empty.</translation>
    </message>
    <message>
        <source>El usuario no puede estar vacío.</source>
        <translation>The user cannot be empty.</translation>
    </message>
    <message>
        <source>Contraseña</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>No se pudo descifrar la contraseña guardada. Escríbala de nuevo.</source>
        <translation>The saved password could not be decrypted. Please type it again.</translation>
    </message>
    <message>
        <source>FTP sin cifrar</source>
        <translation>Unencrypted FTP</translation>
    </message>
    <message>
        <source>FTP envía el usuario, la contraseña y los archivos sin cifrar: quien pueda ver la red entre este equipo y %1 puede leerlos.

¿Conectar de todos modos?</source>
        <translation>FTP sends the user name, the password and the files unencrypted: anyone who can see the network between this computer and %1 can read them.

Connect anyway?</translation>
    </message>
    <message>
        <source>Contraseña requerida</source>
        <translation>Password required</translation>
    </message>
    <message>
        <source>Ingrese la contraseña para conectarse.</source>
        <translation>Enter the password to connect.</translation>
    </message>
    <message>
        <source>Guardado</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>Conexión &quot;%1&quot; guardada.</source>
        <translation>Connection &quot;%1&quot; saved.</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>¿Eliminar la conexión &quot;%1&quot;?</source>
        <translation>Delete the connection &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Contraseñas sin cifrar</source>
        <translation>Unencrypted passwords</translation>
    </message>
    <message>
        <source>Hay contraseñas FTP guardadas sin cifrar en el archivo de configuración.
¿Cifrarlas ahora con una contraseña maestra?</source>
        <translation>There are FTP passwords saved unencrypted in the settings file.
Encrypt them now with a master password?</translation>
    </message>
    <message>
        <source>Cifrar ahora</source>
        <translation>Encrypt now</translation>
    </message>
    <message>
        <source>Borrarlas</source>
        <translation>Delete them</translation>
    </message>
    <message>
        <source>Más tarde</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>No se pudieron cifrar las contraseñas.</source>
        <translation>The passwords could not be encrypted.</translation>
    </message>
</context>
<context>
    <name>ConnectionLog</name>
    <message>
        <source>Nuevo intento de conexión: %1 %2</source>
        <translation>New connection attempt: %1 %2</translation>
    </message>
    <message>
        <source>Desconectado por el usuario</source>
        <translation>Disconnected by the user</translation>
    </message>
    <message>
        <source>Se cortó la conexión: %1</source>
        <translation>The connection was lost: %1</translation>
    </message>
    <message>
        <source>Conectando…</source>
        <translation>Connecting…</translation>
    </message>
    <message>
        <source>Conectado</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Conexión cerrada</source>
        <translation>Connection closed</translation>
    </message>
    <message>
        <source>Conexión cortada</source>
        <translation>Connection lost</translation>
    </message>
    <message>
        <source>No se pudo conectar</source>
        <translation>Could not connect</translation>
    </message>
</context>
<context>
    <name>ConnectionLogWindow</name>
    <message>
        <source>Eventos de la conexión</source>
        <translation>Connection events</translation>
    </message>
    <message>
        <source>¿Desea guardar la información del intento de conexión?</source>
        <translation>Do you want to save the information of the connection attempt?</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>No guardar</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Guardar los eventos de la conexión</source>
        <translation>Save the connection events</translation>
    </message>
    <message>
        <source>Registro (*.log);;Texto (*.txt)</source>
        <translation>Log (*.log);;Text (*.txt)</translation>
    </message>
    <message>
        <source>No se pudo guardar: %1</source>
        <translation>Could not save: %1</translation>
    </message>
    <message>
        <source>Guardar…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>DateGroupIconView</name>
    <message>
        <source>Hoy</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Ayer</source>
        <translation>Yesterday</translation>
    </message>
    <message>
        <source>Carpeta vacía</source>
        <translation>Empty folder</translation>
    </message>
</context>
<context>
    <name>DefaultHandlers</name>
    <message>
        <source>No se pudo abrir el registro del usuario.</source>
        <translation>Could not open the user’s registry.</translation>
    </message>
    <message>
        <source>No se pudo devolver todo lo anterior.</source>
        <translation>Not everything could be restored.</translation>
    </message>
    <message>
        <source>Abrir con Tessarine</source>
        <translation>Open with Tessarine</translation>
    </message>
    <message>
        <source>Buscar con Tessarine</source>
        <translation>Search with Tessarine</translation>
    </message>
    <message>
        <source>Gestor de archivos de hasta cuatro paneles, con FTP y SFTP</source>
        <translation>File manager with up to four panels, with FTP and SFTP</translation>
    </message>
    <message>
        <source>No se pudo cambiar la aplicación predeterminada del escritorio.</source>
        <translation>Could not change the desktop&apos;s default application.</translation>
    </message>
    <message>
        <source>No se pudo escribir en el registro del usuario.</source>
        <translation>Could not write to the user&apos;s registry.</translation>
    </message>
    <message>
        <source>Perfil %1: no se pudo devolver «%2».</source>
        <translation>Profile %1: could not restore “%2”.</translation>
    </message>
</context>
<context>
    <name>DefaultOpener</name>
    <message>
        <source>no existe</source>
        <translation>does not exist</translation>
    </message>
    <message>
        <source>no hay ningún programa para este tipo de archivo</source>
        <translation>no program is set for this type of file</translation>
    </message>
    <message>
        <source>el programa no pudo abrirlo</source>
        <translation>the program could not open it</translation>
    </message>
    <message>
        <source>%1 terminó con el código %2</source>
        <translation>%1 ended with code %2</translation>
    </message>
    <message>
        <source>no se encontró %1 (paquete xdg-utils)</source>
        <translation>%1 was not found (package xdg-utils)</translation>
    </message>
    <message>
        <source>%1 se interrumpió</source>
        <translation>%1 was interrupted</translation>
    </message>
</context>
<context>
    <name>DiskUsage</name>
    <message>
        <source>%1
%2 ocupado en disco (%3)</source>
        <translation>%1
%2 used on disk (%3)</translation>
    </message>
    <message>
        <source>%1 ocupado en disco</source>
        <translation>%1 used on disk</translation>
    </message>
    <message>
        <source>%1
ocupado en disco</source>
        <translation>%1
used on disk</translation>
    </message>
    <message>
        <source>Permiso denegado</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>Carpetas que no se pudieron leer</source>
        <translation>Folders that could not be read</translation>
    </message>
    <message>
        <source>Lo que hay en estas carpetas no está sumado. El programa no pide permisos de administrador para leerlas.</source>
        <translation>What these folders hold is not counted. The program does not ask for administrator rights to read them.</translation>
    </message>
    <message>
        <source>Carpeta</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>1 elemento</source>
        <translation>1 item</translation>
    </message>
    <message>
        <source>%1 elementos</source>
        <translation>%1 items</translation>
    </message>
    <message>
        <source>Hoy</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Ayer</source>
        <translation>Yesterday</translation>
    </message>
    <message>
        <source>%1 días</source>
        <translation>%1 days</translation>
    </message>
    <message>
        <source>1 mes</source>
        <translation>1 month</translation>
    </message>
    <message>
        <source>%1 meses</source>
        <translation>%1 months</translation>
    </message>
    <message>
        <source>1 año</source>
        <translation>1 year</translation>
    </message>
    <message>
        <source>%1 años</source>
        <translation>%1 years</translation>
    </message>
    <message>
        <source>Hay carpetas adentro que no se pudieron leer: puede ocupar más</source>
        <translation>Some folders inside could not be read: it may take more</translation>
    </message>
    <message>
        <source>Ocupado en disco</source>
        <translation>Used on disk</translation>
    </message>
    <message>
        <source>Contenido</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Modified</translation>
    </message>
</context>
<context>
    <name>DiskUsage::DiskUsageWindow</name>
    <message>
        <source>Espacio en disco — %1</source>
        <translation>Disk space — %1</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Volver a contar</source>
        <translation>Count again</translation>
    </message>
    <message>
        <source>Se mide el espacio OCUPADO EN DISCO, no el tamaño de los archivos. El disco guarda cada archivo en bloques enteros (por lo general de 4 KiB), así que uno de pocos bytes ocupa un bloque completo; en btrfs o NTFS, un archivo comprimido ocupa menos que su tamaño, y un archivo disperso no ocupa lugar por sus partes vacías.</source>
        <translation>What is measured is the space USED ON DISK, not the size of the files. The disk stores every file in whole blocks (usually 4 KiB), so a file of a few bytes takes a full block; on btrfs or NTFS a compressed file takes less than its size, and a sparse file takes no space for its empty parts.</translation>
    </message>
    <message>
        <source>Gráfico de anillos</source>
        <translation>Rings chart</translation>
    </message>
    <message>
        <source>Gráfico de árbol</source>
        <translation>Treemap</translation>
    </message>
    <message>
        <source>Analizando %1…</source>
        <translation>Analysing %1…</translation>
    </message>
    <message>
        <source>Analizando %1…
%2, %3</source>
        <translation>Analysing %1…
%2, %3</translation>
    </message>
    <message>
        <source>Ocupado en disco: %1 · %2</source>
        <translation>Used on disk: %1 · %2</translation>
    </message>
    <message>
        <source>Una carpeta no se pudo leer: lo que hay en ella no está sumado.</source>
        <translation>One folder could not be read: what it holds is not counted.</translation>
    </message>
    <message>
        <source>%1 carpetas no se pudieron leer: lo que hay en ellas no está sumado.</source>
        <translation>%1 folders could not be read: what they hold is not counted.</translation>
    </message>
    <message>
        <source>Abrir carpeta</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation>Copy path</translation>
    </message>
</context>
<context>
    <name>DiskUsage::Pie3D</name>
    <message>
        <source>Clic para ver qué ocupa el lugar</source>
        <translation>Click to see what takes up the space</translation>
    </message>
</context>
<context>
    <name>DiskUsage::UsageBar</name>
    <message>
        <source>Ocupado</source>
        <translation>Used</translation>
    </message>
    <message>
        <source>Reservado</source>
        <translation>Reserved</translation>
    </message>
    <message>
        <source>Libre</source>
        <translation>Free</translation>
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
        <translation>Sheet1</translation>
    </message>
    <message>
        <source>Diapositiva %1</source>
        <translation>Slide %1</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Page %1</translation>
    </message>
</context>
<context>
    <name>DocReader</name>
    <message>
        <source>Diapositiva %1</source>
        <translation>Slide %1</translation>
    </message>
</context>
<context>
    <name>ElevatedRunner</name>
    <message>
        <source>No se encontró pkexec ni sudo: este sistema no ofrece forma de elevar privilegios.</source>
        <translation>Neither pkexec nor sudo was found: this system offers no way to gain administrator rights.</translation>
    </message>
    <message>
        <source>No se completó la autenticación como root.</source>
        <translation>Authentication as root was not completed.</translation>
    </message>
    <message>
        <source>No hay ningún comando que ejecutar.</source>
        <translation>There is no command to run.</translation>
    </message>
    <message>
        <source>No se encontró el programa «%1».</source>
        <translation>The program “%1” was not found.</translation>
    </message>
    <message>
        <source>No se pudo preparar el diálogo de contraseña para sudo. Instale pkexec o un asistente gráfico como ssh-askpass.</source>
        <translation>The password dialog for sudo could not be prepared. Install pkexec or a graphical helper such as ssh-askpass.</translation>
    </message>
    <message>
        <source>El comando se interrumpió.</source>
        <translation>The command was interrupted.</translation>
    </message>
    <message>
        <source>No se pudo ejecutar «%1».</source>
        <translation>Could not run “%1”.</translation>
    </message>
    <message>
        <source>El comando terminó con el código %1.</source>
        <translation>The command ended with code %1.</translation>
    </message>
    <message>
        <source>No se pudo preparar el diálogo de contraseña.</source>
        <translation>The password dialog could not be prepared.</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta %1.</source>
        <translation>Could not create the folder %1.</translation>
    </message>
    <message>
        <source>No se pudo escribir %1.</source>
        <translation>Could not write %1.</translation>
    </message>
</context>
<context>
    <name>ExtractUi</name>
    <message>
        <source>Extraer</source>
        <translation>Extract</translation>
    </message>
    <message>
        <source>Se canceló la extracción. Lo extraído hasta ese momento quedó en la carpeta; Edición → Deshacer lo manda a la papelera.</source>
        <translation>The extraction was cancelled. What was extracted until then stayed in the folder; Edit → Undo sends it to the trash.</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta %1.</source>
        <translation>Could not create the folder %1.</translation>
    </message>
    <message numerus="yes">
        <source>En la carpeta ya existe(n) %Ln elemento(s) con el mismo nombre:</source>
        <translation>
            <numerusform>%Ln item with the same name already exists in the folder:</numerusform>
            <numerusform>%Ln items with the same name already exist in the folder:</numerusform>
        </translation>
    </message>
    <message>
        <source>  … y %1 más</source>
        <translation>  … and %1 more</translation>
    </message>
    <message>
        <source>Extraer en una subcarpeta</source>
        <translation>Extract into a subfolder</translation>
    </message>
    <message>
        <source>Mantener ambos</source>
        <translation>Keep both</translation>
    </message>
</context>
<context>
    <name>FileOps</name>
    <message>
        <source>No se pudo leer %1: %2</source>
        <translation>Could not read %1: %2</translation>
    </message>
    <message>
        <source>No se pudo crear %1: %2</source>
        <translation>Could not create %1: %2</translation>
    </message>
    <message>
        <source>No se pudo copiar %1: %2</source>
        <translation>Could not copy %1: %2</translation>
    </message>
    <message>
        <source>No se pudo copiar el enlace %1</source>
        <translation>Could not copy the link %1</translation>
    </message>
    <message>
        <source>Sin permiso de lectura: %1</source>
        <translation>No read permission: %1</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta %1</source>
        <translation>Could not create the folder %1</translation>
    </message>
    <message>
        <source>Se omitió %1: no es un archivo común</source>
        <translation>Skipped %1: not a regular file</translation>
    </message>
    <message>
        <source>No se pudo eliminar %1</source>
        <translation>Could not delete %1</translation>
    </message>
    <message>
        <source>Se conservó %1: cambió después de copiarse</source>
        <translation>Kept %1: it changed after it was copied</translation>
    </message>
    <message>
        <source>No se pudo restaurar %1 desde la papelera</source>
        <translation>Could not restore %1 from the trash</translation>
    </message>
    <message>
        <source>Ya existe %1</source>
        <translation>%1 already exists</translation>
    </message>
    <message>
        <source>%1 se copió a %2, pero el original no pudo eliminarse</source>
        <translation>%1 was copied to %2, but the original could not be deleted</translation>
    </message>
    <message>
        <source>No se pudo reemplazar %1: no se pudo enviar a la papelera</source>
        <translation>Could not replace %1: it could not be moved to the trash</translation>
    </message>
    <message>
        <source>No se pudieron cambiar los permisos de %1</source>
        <translation>Could not change the permissions of %1</translation>
    </message>
    <message>
        <source>  … y %1 más</source>
        <translation>  … and %1 more</translation>
    </message>
    <message>
        <source>Un disco o un volumen montado no se puede eliminar ni mover:</source>
        <translation>A disk or a mounted volume cannot be deleted or moved:</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>Ya existe(n) %Ln elemento(s) con el mismo nombre en el destino:</source>
        <translation>
            <numerusform>%Ln item with the same name already exists in the target:</numerusform>
            <numerusform>%Ln items with the same name already exist in the target:</numerusform>
        </translation>
    </message>
    <message>
        <source>«Reemplazar» envía los existentes a la papelera.</source>
        <translation>“Replace” moves the existing ones to the trash.</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Mantener ambos</source>
        <translation>Keep both</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Mover</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>La carpeta destino no existe: %1</source>
        <translation>The target folder does not exist: %1</translation>
    </message>
    <message>
        <source>No existe: %1</source>
        <translation>Does not exist: %1</translation>
    </message>
    <message>
        <source>No se puede copiar ni mover la carpeta «%1» dentro de sí misma</source>
        <translation>The folder “%1” cannot be copied or moved into itself</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Preparando…</source>
        <translation>Preparing…</translation>
    </message>
    <message>
        <source>«%1» ya existe.
¿Reemplazarlo? El archivo actual se enviará a la papelera.</source>
        <translation>“%1” already exists.
Replace it? The current file will be moved to the trash.</translation>
    </message>
    <message>
        <source>No se pudo enviar «%1» a la papelera; no se reemplazó.</source>
        <translation>Could not move “%1” to the trash; it was not replaced.</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Delete</translation>
    </message>
    <message numerus="yes">
        <source>No se pudo enviar a la papelera %Ln elemento(s):</source>
        <translation>
            <numerusform>Could not move %Ln item to the trash:</numerusform>
            <numerusform>Could not move %Ln items to the trash:</numerusform>
        </translation>
    </message>
    <message>
        <source>¿Eliminarlos definitivamente? Esta acción no se puede deshacer.</source>
        <translation>Delete them permanently? This cannot be undone.</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Delete permanently</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente «%1»?</source>
        <translation>Delete “%1” permanently?</translation>
    </message>
    <message numerus="yes">
        <source>¿Eliminar definitivamente %Ln elemento(s)?</source>
        <translation>
            <numerusform>Delete %Ln item permanently?</numerusform>
            <numerusform>Delete %Ln items permanently?</numerusform>
        </translation>
    </message>
    <message>
        <source>No pasa por la papelera: esta acción no se puede deshacer.</source>
        <translation>This does not go through the trash: it cannot be undone.</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message numerus="yes">
        <source>¿Abrir %Ln elementos a la vez?</source>
        <translation>
            <numerusform>Open %Ln item at once?</numerusform>
            <numerusform>Open %Ln items at once?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… y %Ln error(es) más</source>
        <translation>
            <numerusform>… and %Ln more error</numerusform>
            <numerusform>… and %Ln more errors</numerusform>
        </translation>
    </message>
    <message>
        <source>La operación terminó con errores:</source>
        <translation>The operation ended with errors:</translation>
    </message>
    <message>
        <source>Trabajando…</source>
        <translation>Working…</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Crear directorio</source>
        <translation>Create folder</translation>
    </message>
    <message>
        <source>Nombre de carpeta no válido: %1</source>
        <translation>Invalid folder name: %1</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta %1: %2</source>
        <translation>Could not create the folder %1: %2</translation>
    </message>
    <message>
        <source>No se eliminó la carpeta %1: ya no está vacía</source>
        <translation>The folder %1 was not deleted: it is no longer empty</translation>
    </message>
    <message>
        <source>Deshacer: crear directorio</source>
        <translation>Undo: create folder</translation>
    </message>
    <message>
        <source>Deshacer: crear archivo</source>
        <translation>Undo: create file</translation>
    </message>
    <message>
        <source>No se pudo enviar a la papelera: %1</source>
        <translation>Could not move to the trash: %1</translation>
    </message>
    <message>
        <source>No se pudo recuperar de la papelera: %1</source>
        <translation>Could not recover from the trash: %1</translation>
    </message>
    <message>
        <source>Deshacer: eliminar</source>
        <translation>Undo: delete</translation>
    </message>
    <message>
        <source>Deshacer: renombrar</source>
        <translation>Undo: rename</translation>
    </message>
    <message>
        <source>Rehacer: mover</source>
        <translation>Redo: move</translation>
    </message>
    <message>
        <source>Rehacer: copiar</source>
        <translation>Redo: copy</translation>
    </message>
    <message>
        <source>Deshacer: mover</source>
        <translation>Undo: move</translation>
    </message>
    <message>
        <source>Deshacer: copiar</source>
        <translation>Undo: copy</translation>
    </message>
    <message>
        <source>ya existe un elemento con ese nombre</source>
        <translation>an item with that name already exists</translation>
    </message>
    <message>
        <source>No se pudo renombrar «%1» a «%2»: %3.</source>
        <translation>Could not rename “%1” to “%2”: %3.</translation>
    </message>
</context>
<context>
    <name>FilePanel</name>
    <message>
        <source>Cortar</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Nueva pestaña (Ctrl+T)</source>
        <translation>New tab (Ctrl+T)</translation>
    </message>
    <message>
        <source>Ruta…</source>
        <translation>Path…</translation>
    </message>
    <message>
        <source>Ir</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>Mostrar/ocultar árbol de directorios</source>
        <translation>Show/hide the folder tree</translation>
    </message>
    <message>
        <source>Deshacer</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Rehacer</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Detalles</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>Icons</translation>
    </message>
    <message>
        <source>Íconos por fecha</source>
        <translation>Icons by date</translation>
    </message>
    <message>
        <source>Deshacer: </source>
        <translation>Undo: </translation>
    </message>
    <message>
        <source>Rehacer: </source>
        <translation>Redo: </translation>
    </message>
    <message>
        <source>Ruta</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>No existe la carpeta «%1».</source>
        <translation>The folder “%1” does not exist.</translation>
    </message>
    <message>
        <source>(vacío)</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>Carpeta</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>¿Enviar a la papelera «%1»?</source>
        <translation>Move “%1” to the trash?</translation>
    </message>
    <message numerus="yes">
        <source>¿Enviar a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>Move %Ln item to the trash?</numerusform>
            <numerusform>Move %Ln items to the trash?</numerusform>
        </translation>
    </message>
    <message>
        <source>Enviar a la papelera</source>
        <translation>Move to the trash</translation>
    </message>
    <message>
        <source>Sí</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Delete permanently</translation>
    </message>
    <message numerus="yes">
        <source>¿Eliminar definitivamente %Ln elemento(s)?</source>
        <translation>
            <numerusform>Delete %Ln item permanently?</numerusform>
            <numerusform>Delete %Ln items permanently?</numerusform>
        </translation>
    </message>
    <message>
        <source>No pasa por la papelera: esta acción no se puede deshacer.</source>
        <translation>This does not go through the trash: it cannot be undone.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>eliminar</source>
        <translation>delete</translation>
    </message>
    <message>
        <source>renombrar</source>
        <translation>rename</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Abrir en nueva pestaña</source>
        <translation>Open in a new tab</translation>
    </message>
    <message>
        <source>Agregar a Accesos</source>
        <translation>Add to Places</translation>
    </message>
    <message>
        <source>Abrir con</source>
        <translation>Open with</translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation>Copy path</translation>
    </message>
    <message>
        <source>Copiar nombre</source>
        <translation>Copy name</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Rename</translation>
    </message>
    <message numerus="yes">
        <source>Renombrar %Ln elementos…</source>
        <translation>
            <numerusform>Rename %Ln item…</numerusform>
            <numerusform>Rename %Ln items…</numerusform>
        </translation>
    </message>
    <message>
        <source>Convertir formato…</source>
        <translation>Convert format…</translation>
    </message>
    <message>
        <source>Extraer aquí</source>
        <translation>Extract here</translation>
    </message>
    <message>
        <source>Extraer en «%1»</source>
        <translation>Extract to “%1”</translation>
    </message>
    <message>
        <source>Extraer cada uno en su carpeta</source>
        <translation>Extract each into its own folder</translation>
    </message>
    <message>
        <source>Comprimir</source>
        <translation>Compress</translation>
    </message>
    <message>
        <source>Enviar</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Por correo electrónico…</source>
        <translation>By email…</translation>
    </message>
    <message>
        <source>No hay métodos disponibles</source>
        <translation>No methods available</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Abrir terminal aquí</source>
        <translation>Open terminal here</translation>
    </message>
    <message>
        <source>Abrir terminal como administrador</source>
        <translation>Open terminal as administrator</translation>
    </message>
    <message>
        <source>Crear nuevo</source>
        <translation>Create new</translation>
    </message>
    <message>
        <source>Carpeta…</source>
        <translation>Folder…</translation>
    </message>
    <message>
        <source>Archivo de texto…</source>
        <translation>Text file…</translation>
    </message>
    <message>
        <source>Archivo vacío…</source>
        <translation>Empty file…</translation>
    </message>
    <message>
        <source>Desde una plantilla</source>
        <translation>From a template</translation>
    </message>
    <message>
        <source>Pegar archivos</source>
        <translation>Paste files</translation>
    </message>
    <message>
        <source>Guardar portapapeles como…</source>
        <translation>Save clipboard as…</translation>
    </message>
    <message>
        <source>Vista previa</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Propiedades de esta carpeta</source>
        <translation>Properties of this folder</translation>
    </message>
    <message>
        <source>Analizar espacio…</source>
        <translation>Analyse disk usage…</translation>
    </message>
    <message>
        <source>Ver archivos ocultos en este panel</source>
        <translation>Show hidden files in this panel</translation>
    </message>
    <message>
        <source>Descargar…</source>
        <translation>Download…</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Copiar ruta remota</source>
        <translation>Copy remote path</translation>
    </message>
    <message>
        <source>Subir archivos aquí…</source>
        <translation>Upload files here…</translation>
    </message>
    <message>
        <source>Subir una carpeta…</source>
        <translation>Upload a folder…</translation>
    </message>
    <message>
        <source>Listando %1…</source>
        <translation>Listing %1…</translation>
    </message>
    <message>
        <source>archivo</source>
        <translation>archive</translation>
    </message>
    <message>
        <source>Nombre del archivo resultante:</source>
        <translation>Name of the resulting archive:</translation>
    </message>
    <message>
        <source>Ya existe «%1». ¿Reemplazarlo?</source>
        <translation>“%1” already exists. Replace it?</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Comprimiendo %1…</source>
        <translation>Compressing %1…</translation>
    </message>
    <message>
        <source>comprimir</source>
        <translation>compress</translation>
    </message>
    <message>
        <source>Listo: %1</source>
        <translation>Done: %1</translation>
    </message>
    <message>
        <source>No se pudo crear el archivo comprimido:
%1</source>
        <translation>Could not create the archive:
%1</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>New folder</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>crear la carpeta</source>
        <translation>create the folder</translation>
    </message>
    <message>
        <source>Nuevo archivo de texto</source>
        <translation>New text file</translation>
    </message>
    <message>
        <source>nuevo.txt</source>
        <translation>new.txt</translation>
    </message>
    <message>
        <source>Nuevo archivo vacío</source>
        <translation>New empty file</translation>
    </message>
    <message>
        <source>crear el archivo</source>
        <translation>create the file</translation>
    </message>
    <message>
        <source>«%1» ya existe.</source>
        <translation>“%1” already exists.</translation>
    </message>
    <message>
        <source>No se pudo crear «%1»: %2</source>
        <translation>Could not create “%1”: %2</translation>
    </message>
    <message>
        <source>Convertir a %1</source>
        <translation>Convert to %1</translation>
    </message>
    <message>
        <source>Nombre del archivo destino:</source>
        <translation>Target file name:</translation>
    </message>
    <message>
        <source>Conversión</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>El archivo destino es el mismo que el original.
Elija otro nombre para no perder el original.</source>
        <translation>The target file is the same as the original.
Choose another name so as not to lose the original.</translation>
    </message>
    <message>
        <source>La carpeta «%1» no existe.</source>
        <translation>The folder “%1” does not exist.</translation>
    </message>
    <message>
        <source>«%1» no es un nombre válido.</source>
        <translation>“%1” is not a valid name.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln elemento(s) — %1 sel., %2</source>
        <translation>
            <numerusform>%Ln item — %1 sel., %2</numerusform>
            <numerusform>%Ln items — %1 sel., %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Sin aplicaciones disponibles</source>
        <translation>No applications available</translation>
    </message>
    <message>
        <source>Otra aplicación…</source>
        <translation>Other application…</translation>
    </message>
    <message>
        <source>Aplicación por defecto (xdg-open)</source>
        <translation>Default application (xdg-open)</translation>
    </message>
    <message>
        <source>No se encontró ningún emulador de terminal.</source>
        <translation>No terminal emulator was found.</translation>
    </message>
    <message>
        <source>Con otra aplicación…</source>
        <translation>With another application…</translation>
    </message>
    <message>
        <source>Subiendo… %1 %</source>
        <translation>Uploading… %1 %</translation>
    </message>
    <message>
        <source>Error SFTP: %1</source>
        <translation>SFTP error: %1</translation>
    </message>
    <message>
        <source>Error FTP: %1</source>
        <translation>FTP error: %1</translation>
    </message>
    <message>
        <source>Conectando con %1…</source>
        <translation>Connecting to %1…</translation>
    </message>
    <message>
        <source>Servidor SSH desconocido</source>
        <translation>Unknown SSH server</translation>
    </message>
    <message>
        <source>Es la primera vez que se conecta a %1, así que no se puede confirmar que sea el servidor correcto.</source>
        <translation>This is the first connection to %1, so it cannot be confirmed that it is the right server.</translation>
    </message>
    <message>
        <source>Huella de la clave %1:
%2

Compárela con la del servidor (allí: ssh-keygen -lf /etc/ssh/ssh_host_%3_key.pub). ¿Confiar en este servidor y recordar su clave?</source>
        <translation>%1 key fingerprint:
%2

Compare it with the server&apos;s (there: ssh-keygen -lf /etc/ssh/ssh_host_%3_key.pub). Trust this server and remember its key?</translation>
    </message>
    <message>
        <source>Frase de paso de la clave %1:</source>
        <translation>Passphrase of the key %1:</translation>
    </message>
    <message>
        <source>La frase de paso no era correcta.</source>
        <translation>The passphrase was not correct.</translation>
    </message>
    <message>
        <source>Clave SSH protegida</source>
        <translation>Protected SSH key</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>Directorio</source>
        <translation>Folder</translation>
    </message>
    <message numerus="yes">
        <source>%Ln ítem(s) — %1</source>
        <translation>
            <numerusform>%Ln item — %1</numerusform>
            <numerusform>%Ln items — %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Error al descargar: %1</source>
        <translation>Download failed: %1</translation>
    </message>
    <message>
        <source>nombre no válido</source>
        <translation>invalid name</translation>
    </message>
    <message>
        <source>Descargando %1…</source>
        <translation>Downloading %1…</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>«%1» es un programa o un lanzador: se abre como texto</source>
        <translation>“%1” is a program or a launcher: it opens as text</translation>
    </message>
    <message>
        <source>«%1» es un programa o un lanzador y no hay un editor de texto para abrirlo</source>
        <translation>“%1” is a program or a launcher and there is no text editor to open it</translation>
    </message>
    <message>
        <source>Guardar archivo remoto</source>
        <translation>Save remote file</translation>
    </message>
    <message>
        <source>Descarga completa: %1</source>
        <translation>Download complete: %1</translation>
    </message>
    <message>
        <source>Ya existen en el servidor</source>
        <translation>Already on the server</translation>
    </message>
    <message>
        <source>Estos archivos ya están en el servidor:
%1

¿Reemplazarlos?</source>
        <translation>These files are already on the server:
%1

Replace them?</translation>
    </message>
    <message>
        <source>Omitirlos</source>
        <translation>Skip them</translation>
    </message>
    <message>
        <source>Subiendo…</source>
        <translation>Uploading…</translation>
    </message>
    <message>
        <source>Subir archivos</source>
        <translation>Upload files</translation>
    </message>
    <message>
        <source>Subiendo %1 (%2 de %3)…</source>
        <translation>Uploading %1 (%2 of %3)…</translation>
    </message>
    <message>
        <source>No se pudieron subir:
%1</source>
        <translation>Could not upload:
%1</translation>
    </message>
    <message numerus="yes">
        <source>Subida completa: %Ln archivo(s)</source>
        <translation>
            <numerusform>Upload complete: %Ln file</numerusform>
            <numerusform>Upload complete: %Ln files</numerusform>
        </translation>
    </message>
    <message>
        <source>Nuevo nombre:</source>
        <translation>New name:</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Error al renombrar: %1</source>
        <translation>Rename failed: %1</translation>
    </message>
    <message>
        <source>Subir a %1</source>
        <translation>Upload to %1</translation>
    </message>
    <message>
        <source>«%1» no es un nombre de archivo válido.</source>
        <translation>“%1” is not a valid file name.</translation>
    </message>
    <message>
        <source>«%1» es la plantilla misma: elija otro nombre.</source>
        <translation>“%1” is the template itself: choose another name.</translation>
    </message>
    <message>
        <source>Creando «%1»…</source>
        <translation>Creating “%1”…</translation>
    </message>
    <message>
        <source>No se pudo crear %1.</source>
        <translation>Could not create %1.</translation>
    </message>
    <message>
        <source>⚠  Modo ROOT activo  —  los cambios afectan al sistema  ⚠</source>
        <translation>⚠  ROOT mode active  —  changes affect the system  ⚠</translation>
    </message>
    <message>
        <source>Desactivar</source>
        <translation>Turn off</translation>
    </message>
    <message>
        <source>Ejecutando como root: %1…</source>
        <translation>Running as root: %1…</translation>
    </message>
    <message>
        <source>Listo (root): %1</source>
        <translation>Done (root): %1</translation>
    </message>
    <message>
        <source>Cancelado: %1</source>
        <translation>Cancelled: %1</translation>
    </message>
    <message>
        <source>Falló (root): %1</source>
        <translation>Failed (root): %1</translation>
    </message>
    <message>
        <source>Modo root</source>
        <translation>Root mode</translation>
    </message>
    <message>
        <source>No se pudo %1 como root:
%2</source>
        <translation>Could not %1 as root:
%2</translation>
    </message>
    <message>
        <source>El modo root no está disponible desde este panel.
Use &apos;Abrir terminal como administrador&apos; para operaciones elevadas.</source>
        <translation>Root mode is not available from this panel.
Use “Open terminal as administrator” for operations that need administrator rights.</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1»: %2.</source>
        <translation>Could not open “%1”: %2.</translation>
    </message>
    <message numerus="yes">
        <source>… y %Ln carpeta(s) más</source>
        <translation>
            <numerusform>… and %Ln more folder</numerusform>
            <numerusform>… and %Ln more folders</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FtpBackend</name>
    <message>
        <source>Buscando la dirección de %1…</source>
        <translation>Looking up the address of %1…</translation>
    </message>
    <message>
        <source>Abriendo la conexión TCP…</source>
        <translation>Opening the TCP connection…</translation>
    </message>
    <message>
        <source>Conectando con %1:%2…</source>
        <translation>Connecting to %1:%2…</translation>
    </message>
    <message>
        <source>Conexión cerrada por el servidor</source>
        <translation>Connection closed by the server</translation>
    </message>
    <message>
        <source>Conexión establecida con %1:%2; se espera la bienvenida del servidor</source>
        <translation>Connected to %1:%2; waiting for the server&apos;s greeting</translation>
    </message>
    <message>
        <source>El servidor envió una respuesta demasiado larga</source>
        <translation>The server sent a reply that is too long</translation>
    </message>
    <message>
        <source>Error de conexión TCP</source>
        <translation>TCP connection error</translation>
    </message>
    <message>
        <source>Tiempo de espera agotado</source>
        <translation>Timed out</translation>
    </message>
    <message>
        <source>El usuario o la contraseña contienen saltos de línea o caracteres nulos</source>
        <translation>The user name or the password contains line breaks or null characters</translation>
    </message>
    <message>
        <source>Bienvenida inesperada: %1</source>
        <translation>Unexpected greeting: %1</translation>
    </message>
    <message>
        <source>Error de usuario (%1): %2</source>
        <translation>User error (%1): %2</translation>
    </message>
    <message>
        <source>Acceso denegado (%1): %2</source>
        <translation>Access denied (%1): %2</translation>
    </message>
    <message>
        <source>El servidor no acepta el modo binario (TYPE I): %1</source>
        <translation>The server does not accept binary mode (TYPE I): %1</translation>
    </message>
    <message>
        <source>No se entendió la respuesta a EPSV: se usa PASV</source>
        <translation>The reply to EPSV was not understood: using PASV</translation>
    </message>
    <message>
        <source>El servidor no admite EPSV: se usa PASV</source>
        <translation>The server does not support EPSV: using PASV</translation>
    </message>
    <message>
        <source>Error PASV (%1): %2</source>
        <translation>PASV error (%1): %2</translation>
    </message>
    <message>
        <source>Error PASV para subida (%1): %2</source>
        <translation>PASV error for upload (%1): %2</translation>
    </message>
    <message>
        <source>Error PASV para descarga (%1): %2</source>
        <translation>PASV error for download (%1): %2</translation>
    </message>
    <message>
        <source>Respuesta PASV inválida: %1</source>
        <translation>Invalid PASV reply: %1</translation>
    </message>
    <message>
        <source>Error MKD (%1): %2</source>
        <translation>MKD error (%1): %2</translation>
    </message>
    <message>
        <source>Error al eliminar (%1): %2</source>
        <translation>Error deleting (%1): %2</translation>
    </message>
    <message>
        <source>Error RNFR (%1): %2</source>
        <translation>RNFR error (%1): %2</translation>
    </message>
    <message>
        <source>Error RNTO (%1): %2</source>
        <translation>RNTO error (%1): %2</translation>
    </message>
    <message>
        <source>Sesión iniciada como %1</source>
        <translation>Logged in as %1</translation>
    </message>
    <message>
        <source>El servidor cerró la conexión por inactividad (%1): se vuelve a conectar al usarla</source>
        <translation>The server closed the idle connection (%1): it reconnects on next use</translation>
    </message>
    <message>
        <source>El servidor había cerrado la conexión: se vuelve a conectar</source>
        <translation>The server had closed the connection: reconnecting</translation>
    </message>
    <message>
        <source>No hay conexión con el servidor</source>
        <translation>There is no connection to the server</translation>
    </message>
    <message>
        <source>La ruta contiene saltos de línea o caracteres nulos: %1</source>
        <translation>The path contains line breaks or null characters: %1</translation>
    </message>
    <message>
        <source>No se puede escribir: %1</source>
        <translation>Cannot write: %1</translation>
    </message>
    <message>
        <source>No se puede leer: %1</source>
        <translation>Cannot read: %1</translation>
    </message>
    <message>
        <source>Conexión de datos con %1:%2</source>
        <translation>Data connection to %1:%2</translation>
    </message>
    <message>
        <source>Error de transferencia (%1): %2</source>
        <translation>Transfer error (%1): %2</translation>
    </message>
    <message>
        <source>No se pudo listar (%1): %2</source>
        <translation>Could not list (%1): %2</translation>
    </message>
    <message>
        <source>Error STOR (%1): %2</source>
        <translation>STOR error (%1): %2</translation>
    </message>
    <message>
        <source>Error RETR (%1): %2</source>
        <translation>RETR error (%1): %2</translation>
    </message>
    <message>
        <source>El listado de %1 es demasiado grande</source>
        <translation>The listing of %1 is too large</translation>
    </message>
    <message>
        <source>No se pudo poner el archivo subido en su sitio (%1): %2</source>
        <translation>Could not put the uploaded file in place (%1): %2</translation>
    </message>
    <message>
        <source>El original quedó como %1.</source>
        <translation>The original was left as %1.</translation>
    </message>
    <message>
        <source>Listado de %1 recibido</source>
        <translation>Listing of %1 received</translation>
    </message>
    <message>
        <source>La subida de %1 se interrumpió: el original quedó como %2</source>
        <translation>The upload of %1 was interrupted: the original was left as %2</translation>
    </message>
    <message>
        <source>La subida de %1 se interrumpió: su archivo parcial %2 quedó en el servidor</source>
        <translation>The upload of %1 was interrupted: its partial file %2 was left on the server</translation>
    </message>
    <message>
        <source>Se borró el archivo parcial %1</source>
        <translation>Removed the partial file %1</translation>
    </message>
    <message>
        <source>No se pudo borrar el archivo parcial %1: %2</source>
        <translation>Could not remove the partial file %1: %2</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>No se encontró nada.</source>
        <translation>Nothing found.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln tema(s) encontrado(s).</source>
        <translation>
            <numerusform>%Ln topic found.</numerusform>
            <numerusform>%Ln topics found.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ayuda — Ombrelune Tessarine</source>
        <translation>Help — Ombrelune Tessarine</translation>
    </message>
    <message>
        <source>Contenido</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Escriba para ir al término…</source>
        <translation>Type to go to a term…</translation>
    </message>
    <message>
        <source>Palabras o «frase entre comillas»</source>
        <translation>Words or &quot;a phrase in quotes&quot;</translation>
    </message>
    <message>
        <source>Buscar en todo el manual</source>
        <translation>Search the whole manual</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>LayoutConfig</name>
    <message>
        <source>Un panel</source>
        <translation>One panel</translation>
    </message>
    <message>
        <source>Dos paneles (horizontal)</source>
        <translation>Two panels (horizontal)</translation>
    </message>
    <message>
        <source>Dos paneles (vertical)</source>
        <translation>Two panels (vertical)</translation>
    </message>
    <message>
        <source>Tres paneles (derecha)</source>
        <translation>Three panels (right)</translation>
    </message>
    <message>
        <source>Tres paneles (izquierda)</source>
        <translation>Three panels (left)</translation>
    </message>
    <message>
        <source>Tres paneles (arriba)</source>
        <translation>Three panels (top)</translation>
    </message>
    <message>
        <source>Tres paneles (abajo)</source>
        <translation>Three panels (bottom)</translation>
    </message>
    <message>
        <source>Cuatro paneles (horizontal)</source>
        <translation>Four panels (horizontal)</translation>
    </message>
    <message>
        <source>Cuatro paneles (vertical)</source>
        <translation>Four panels (vertical)</translation>
    </message>
    <message>
        <source>Cuatro paneles (grilla)</source>
        <translation>Four panels (grid)</translation>
    </message>
    <message>
        <source>Cuatro paneles (ancho arriba)</source>
        <translation>Four panels (wide top)</translation>
    </message>
    <message>
        <source>Cuatro paneles (ancho abajo)</source>
        <translation>Four panels (wide bottom)</translation>
    </message>
    <message>
        <source>Cuatro paneles (ancho izquierda)</source>
        <translation>Four panels (wide left)</translation>
    </message>
    <message>
        <source>Cuatro paneles (ancho derecha)</source>
        <translation>Four panels (wide right)</translation>
    </message>
    <message>
        <source>Tres paneles (horizontal)</source>
        <translation>Three panels (horizontal)</translation>
    </message>
    <message>
        <source>Tres paneles (vertical)</source>
        <translation>Three panels (vertical)</translation>
    </message>
    <message>
        <source>Cuatro paneles (dos columnas y derecha partida)</source>
        <translation>Four panels (two columns and split right)</translation>
    </message>
    <message>
        <source>Cuatro paneles (izquierda partida y dos columnas)</source>
        <translation>Four panels (split left and two columns)</translation>
    </message>
    <message>
        <source>Cuatro paneles (arriba partido y dos filas)</source>
        <translation>Four panels (split top and two rows)</translation>
    </message>
    <message>
        <source>Cuatro paneles (dos filas y abajo partido)</source>
        <translation>Four panels (two rows and split bottom)</translation>
    </message>
</context>
<context>
    <name>LayoutPickerWidget</name>
    <message>
        <source>1 panel</source>
        <translation>1 panel</translation>
    </message>
    <message>
        <source>2 paneles</source>
        <translation>2 panels</translation>
    </message>
    <message>
        <source>3 paneles</source>
        <translation>3 panels</translation>
    </message>
    <message>
        <source>4 paneles</source>
        <translation>4 panels</translation>
    </message>
</context>
<context>
    <name>LocalBackend</name>
    <message>
        <source>Directorio no encontrado: %1</source>
        <translation>Folder not found: %1</translation>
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
        <translation>Ready</translation>
    </message>
    <message>
        <source>Esa conexión SSH ya está cerrada</source>
        <translation>That SSH connection is already closed</translation>
    </message>
    <message>
        <source>Copiar a…</source>
        <translation>Copy to…</translation>
    </message>
    <message>
        <source>Mover a…</source>
        <translation>Move to…</translation>
    </message>
    <message>
        <source>Enviar a la papelera</source>
        <translation>Move to the trash</translation>
    </message>
    <message numerus="yes">
        <source>¿Enviar a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>Move %Ln item to the trash?</numerusform>
            <numerusform>Move %Ln items to the trash?</numerusform>
        </translation>
    </message>
    <message>
        <source>Sí</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>New folder</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>«%1» no es un nombre de carpeta válido.</source>
        <translation>“%1” is not a valid folder name.</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Main toolbar</translation>
    </message>
    <message>
        <source>Paneles ▾</source>
        <translation>Panels ▾</translation>
    </message>
    <message>
        <source>Distribución de paneles</source>
        <translation>Panel layout</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edición</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Vista</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Herramientas</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>&amp;Preferencias</source>
        <translation>&amp;Preferences</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>A&amp;yuda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Rehacer</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Enviar a la papelera</source>
        <translation>&amp;Move to the trash</translation>
    </message>
    <message>
        <source>Eliminar de&amp;finitivamente</source>
        <translation>Delete &amp;permanently</translation>
    </message>
    <message>
        <source>Re&amp;nombrar</source>
        <translation>Re&amp;name</translation>
    </message>
    <message>
        <source>Nueva car&amp;peta</source>
        <translation>New f&amp;older</translation>
    </message>
    <message>
        <source>Seleccionar &amp;todo</source>
        <translation>Select &amp;all</translation>
    </message>
    <message>
        <source>&amp;Invertir selección</source>
        <translation>&amp;Invert selection</translation>
    </message>
    <message>
        <source>&amp;Detalles</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>&amp;Lista</source>
        <translation>&amp;List</translation>
    </message>
    <message>
        <source>&amp;Íconos</source>
        <translation>&amp;Icons</translation>
    </message>
    <message>
        <source>Íconos por &amp;fecha</source>
        <translation>Icons by d&amp;ate</translation>
    </message>
    <message>
        <source>&amp;Vista previa</source>
        <translation>Pre&amp;view</translation>
    </message>
    <message>
        <source>&amp;Buscar…</source>
        <translation>&amp;Search…</translation>
    </message>
    <message>
        <source>Renombrado por &amp;lotes…</source>
        <translation>&amp;Batch rename…</translation>
    </message>
    <message>
        <source>&amp;Conectar FTP…</source>
        <translation>&amp;Connect to FTP…</translation>
    </message>
    <message>
        <source>Eventos de la conexión FTP</source>
        <translation>FTP connection events</translation>
    </message>
    <message>
        <source>Servidores &amp;SSH…</source>
        <translation>SS&amp;H servers…</translation>
    </message>
    <message>
        <source>&amp;Pegar como archivo…</source>
        <translation>&amp;Paste as file…</translation>
    </message>
    <message>
        <source>Con&amp;vertir archivos…</source>
        <translation>Con&amp;vert files…</translation>
    </message>
    <message>
        <source>Analizar espacio en &amp;disco…</source>
        <translation>Analyse &amp;disk usage…</translation>
    </message>
    <message>
        <source>Mostrar archivos &amp;ocultos</source>
        <translation>Show &amp;hidden files</translation>
    </message>
    <message>
        <source>Modo &amp;nocturno</source>
        <translation>&amp;Dark mode</translation>
    </message>
    <message>
        <source>&amp;Preferencias…</source>
        <translation>&amp;Preferences…</translation>
    </message>
    <message>
        <source>&amp;Ayuda…</source>
        <translation>&amp;Help…</translation>
    </message>
    <message>
        <source>Árbol</source>
        <translation>Tree</translation>
    </message>
    <message>
        <source>Vista previa — Ombrelune Tessarine</source>
        <translation>Preview — Ombrelune Tessarine</translation>
    </message>
    <message>
        <source>Conexión remota FTP</source>
        <translation>FTP remote connection</translation>
    </message>
    <message>
        <source>Servidores SSH</source>
        <translation>SSH servers</translation>
    </message>
    <message>
        <source>Acerca de Ombrelune Tessarine</source>
        <translation>About Ombrelune Tessarine</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ombrelune Tessarine&lt;/b&gt; v%1&lt;br&gt;Administrador de archivos multi-panel</source>
        <translation>&lt;b&gt;Ombrelune Tessarine&lt;/b&gt; v%1&lt;br&gt;Multi-panel file manager</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>La carpeta original ya no existe; se muestra %1</source>
        <translation>The original folder no longer exists; showing %1</translation>
    </message>
    <message>
        <source>Operaciones en curso</source>
        <translation>Operations in progress</translation>
    </message>
    <message>
        <source>Hay copias o movimientos de archivos en curso.
Si los cancela, lo ya copiado queda en el destino.</source>
        <translation>File copies or moves are in progress.
If you cancel them, what has been copied stays in the target.</translation>
    </message>
    <message>
        <source>Esperar y salir</source>
        <translation>Wait and quit</translation>
    </message>
    <message>
        <source>Cancelarlas y salir</source>
        <translation>Cancel them and quit</translation>
    </message>
    <message>
        <source>No salir</source>
        <translation>Do not quit</translation>
    </message>
    <message>
        <source>Convertir archivos</source>
        <translation>Convert files</translation>
    </message>
    <message>
        <source>Hay conversiones en curso.
¿Salir cuando terminen?</source>
        <translation>Conversions are in progress.
Quit when they finish?</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Esperando que terminen las operaciones de archivos…</source>
        <translation>Waiting for the file operations to finish…</translation>
    </message>
    <message>
        <source>Esperando que terminen las conversiones…</source>
        <translation>Waiting for the conversions to finish…</translation>
    </message>
    <message>
        <source>Renombrado por lotes</source>
        <translation>Batch rename</translation>
    </message>
    <message>
        <source>Seleccione al menos un archivo.</source>
        <translation>Select at least one file.</translation>
    </message>
    <message>
        <source>Portapapeles</source>
        <translation>Clipboard</translation>
    </message>
    <message>
        <source>El portapapeles no contiene contenido guardable como archivo.</source>
        <translation>The clipboard holds nothing that can be saved as a file.</translation>
    </message>
    <message>
        <source>No existe: %1</source>
        <translation>Does not exist: %1</translation>
    </message>
    <message>
        <source>Ejecutar</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>¿Ejecutar «%1»?</source>
        <translation>Run “%1”?</translation>
    </message>
    <message>
        <source>Convertir</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>Seleccione archivos a convertir.</source>
        <translation>Select files to convert.</translation>
    </message>
    <message>
        <source>Formato no soportado.</source>
        <translation>Unsupported format.</translation>
    </message>
    <message>
        <source>Formato de salida:</source>
        <translation>Output format:</translation>
    </message>
    <message>
        <source>Directorio de salida</source>
        <translation>Output folder</translation>
    </message>
    <message numerus="yes">
        <source>%Ln archivo(s) de destino ya existen en la carpeta de salida.
«Reemplazar» los envía a la papelera.</source>
        <translation>
            <numerusform>%Ln target file already exists in the output folder.
“Replace” sends it to the trash.</numerusform>
            <numerusform>%Ln target files already exist in the output folder.
“Replace” sends them to the trash.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>No se pudo enviar a la papelera: %1</source>
        <translation>Could not move to the trash: %1</translation>
    </message>
    <message numerus="yes">
        <source>Se omitieron %Ln archivo(s) porque ya están en formato %1 en esa carpeta.</source>
        <translation>
            <numerusform>%Ln file was skipped because it is already in %1 format in that folder.</numerusform>
            <numerusform>%Ln files were skipped because they are already in %1 format in that folder.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Convirtiendo %Ln archivo(s)…</source>
        <translation>
            <numerusform>Converting %Ln file…</numerusform>
            <numerusform>Converting %Ln files…</numerusform>
        </translation>
    </message>
    <message>
        <source>No se pudo convertir: %1</source>
        <translation>Could not convert: %1</translation>
    </message>
    <message>
        <source>Convertidos: %1</source>
        <translation>Converted: %1</translation>
    </message>
    <message>
        <source>Conexión remota FTP/SFTP</source>
        <translation>FTP/SFTP remote connection</translation>
    </message>
    <message>
        <source>Remoto: %1@%2</source>
        <translation>Remote: %1@%2</translation>
    </message>
    <message>
        <source>Gestor de archivos predeterminado</source>
        <translation>Default file manager</translation>
    </message>
    <message>
        <source>¿Quiere que Tessarine sea su gestor de archivos predeterminado?</source>
        <translation>Do you want Tessarine to be your default file manager?</translation>
    </message>
    <message>
        <source>Las carpetas y las direcciones FTP, SFTP y SSH se abrirán con Tessarine. Puede cambiarlo cuando quiera en Preferencias, en la pestaña «Predeterminados».</source>
        <translation>Folders and FTP, SFTP and SSH addresses will open with Tessarine. You can change this at any time in Preferences, on the “Defaults” tab.</translation>
    </message>
    <message>
        <source>No volver a preguntar</source>
        <translation>Do not ask again</translation>
    </message>
    <message>
        <source>No se pudo completar el cambio.</source>
        <translation>The change could not be completed.</translation>
    </message>
    <message>
        <source>Tessarine es ahora su gestor de archivos predeterminado.</source>
        <translation>Tessarine is now your default file manager.</translation>
    </message>
    <message>
        <source>Windows no deja que un programa cambie por su cuenta quién abre las direcciones %1: eso sólo lo puede elegir usted, en la Configuración de Windows.</source>
        <translation>Windows does not let a program change on its own what opens %1 addresses: only you can choose that, in the Windows Settings.</translation>
    </message>
    <message>
        <source>Al cerrar este aviso se abre esa página: elija Tessarine en cada una.</source>
        <translation>Closing this notice opens that page: choose Tessarine for each of them.</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1»: %2.</source>
        <translation>Could not open “%1”: %2.</translation>
    </message>
    <message>
        <source>Abrir en ventana aparte</source>
        <translation>Open in a separate window</translation>
    </message>
    <message>
        <source>¿Conectar con %1 por SSH?</source>
        <translation>Connect to %1 over SSH?</translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Árbol de di&amp;rectorios</source>
        <translation>&amp;Folder tree</translation>
    </message>
    <message>
        <source>Acerca &amp;de…</source>
        <translation>&amp;About…</translation>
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
        <translation>Master password</translation>
    </message>
    <message>
        <source>Ingrese la contraseña maestra para usar las contraseñas FTP guardadas.</source>
        <translation>Enter the master password to use the saved FTP passwords.</translation>
    </message>
    <message>
        <source>Desbloquear</source>
        <translation>Unlock</translation>
    </message>
    <message>
        <source>La olvidé…</source>
        <translation>I forgot it…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Olvidé la contraseña maestra</source>
        <translation>Forgotten master password</translation>
    </message>
    <message>
        <source>Se borrarán todas las contraseñas guardadas de FTP y SSH (las conexiones y los servidores se conservan) y podrá crear una nueva contraseña maestra.

¿Continuar?</source>
        <translation>All saved FTP and SSH passwords will be erased (the connections and servers are kept) and you can create a new master password.

Continue?</translation>
    </message>
    <message>
        <source>Borrar y empezar de nuevo</source>
        <translation>Erase and start again</translation>
    </message>
    <message>
        <source>Contraseña maestra incorrecta.</source>
        <translation>Wrong master password.</translation>
    </message>
    <message>
        <source>Crear contraseña maestra</source>
        <translation>Create master password</translation>
    </message>
    <message>
        <source>Las contraseñas FTP se guardan cifradas con una contraseña maestra.
Se le pedirá una vez por sesión, solo cuando haga falta.

Si la olvida, las contraseñas guardadas no se pueden recuperar
(las conexiones se conservan).</source>
        <translation>FTP passwords are saved encrypted with a master password.
You will be asked for it once per session, only when needed.

If you forget it, the saved passwords cannot be recovered
(the connections are kept).</translation>
    </message>
    <message>
        <source>Contraseña maestra:</source>
        <translation>Master password:</translation>
    </message>
    <message>
        <source>Repetir:</source>
        <translation>Repeat:</translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>La contraseña maestra debe tener al menos %1 caracteres.</source>
        <translation>The master password must have at least %1 characters.</translation>
    </message>
    <message>
        <source>Las contraseñas no coinciden.</source>
        <translation>The passwords do not match.</translation>
    </message>
    <message>
        <source>No se pudo crear la contraseña maestra.</source>
        <translation>The master password could not be created.</translation>
    </message>
</context>
<context>
    <name>NewDocuments</name>
    <message>
        <source>Documento de texto (.odt)</source>
        <translation>Text document (.odt)</translation>
    </message>
    <message>
        <source>Documento de Word (.docx)</source>
        <translation>Word document (.docx)</translation>
    </message>
    <message>
        <source>Documento de Word 97-2003 (.doc)</source>
        <translation>Word 97-2003 document (.doc)</translation>
    </message>
    <message>
        <source>Texto enriquecido (.rtf)</source>
        <translation>Rich text (.rtf)</translation>
    </message>
    <message>
        <source>Hoja de cálculo (.ods)</source>
        <translation>Spreadsheet (.ods)</translation>
    </message>
    <message>
        <source>Hoja de Excel (.xlsx)</source>
        <translation>Excel sheet (.xlsx)</translation>
    </message>
    <message>
        <source>Hoja de Excel 97-2003 (.xls)</source>
        <translation>Excel 97-2003 sheet (.xls)</translation>
    </message>
    <message>
        <source>Presentación (.odp)</source>
        <translation>Presentation (.odp)</translation>
    </message>
    <message>
        <source>Presentación de PowerPoint (.pptx)</source>
        <translation>PowerPoint presentation (.pptx)</translation>
    </message>
    <message>
        <source>Presentación de PowerPoint 97-2003 (.ppt)</source>
        <translation>PowerPoint 97-2003 presentation (.ppt)</translation>
    </message>
    <message>
        <source>Dibujo vectorial (.svg)</source>
        <translation>Vector drawing (.svg)</translation>
    </message>
    <message>
        <source>Imagen (.png)</source>
        <translation>Image (.png)</translation>
    </message>
    <message>
        <source>Documento nuevo</source>
        <translation>New document</translation>
    </message>
    <message>
        <source>No se pudo crear %1.</source>
        <translation>Could not create %1.</translation>
    </message>
    <message>
        <source>LibreOffice no pudo crear %1.</source>
        <translation>LibreOffice could not create %1.</translation>
    </message>
</context>
<context>
    <name>PermissionsDialog</name>
    <message>
        <source>Permisos: %1</source>
        <translation>Permissions: %1</translation>
    </message>
    <message>
        <source>Permisos</source>
        <translation>Permissions</translation>
    </message>
    <message>
        <source>Leer</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Escribir</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Ejecutar</source>
        <translation>Execute</translation>
    </message>
    <message>
        <source>Propietario</source>
        <translation>Owner</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>Octal:</source>
        <translation>Octal:</translation>
    </message>
    <message>
        <source>Aplicar también a todo su contenido</source>
        <translation>Apply to all its contents as well</translation>
    </message>
    <message>
        <source>Las carpetas internas conservan el permiso de acceso donde tengan lectura.
Los archivos solo quedan ejecutables si ya lo eran. Los enlaces simbólicos no se siguen.</source>
        <translation>Folders inside keep the right to enter where they can be read.
Files stay executable only if they already were. Symbolic links are not followed.</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PlacesSidebar</name>
    <message>
        <source>Accesos</source>
        <translation>Places</translation>
    </message>
    <message>
        <source>Recientes</source>
        <translation>Recent</translation>
    </message>
    <message>
        <source>Archivos y carpetas usados recientemente</source>
        <translation>Recently used files and folders</translation>
    </message>
    <message>
        <source>Papelera</source>
        <translation>Trash</translation>
    </message>
    <message>
        <source>Lo que se envió a la papelera: restaurarlo o eliminarlo definitivamente</source>
        <translation>What was moved to the trash: restore it or delete it permanently</translation>
    </message>
    <message>
        <source>Escritorio</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Descargas</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Música</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Imágenes</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Agregar a Accesos</source>
        <translation>Add to Places</translation>
    </message>
    <message>
        <source>Nombre del lugar:</source>
        <translation>Name of the place:</translation>
    </message>
    <message>
        <source>Servidores SSH</source>
        <translation>SSH servers</translation>
    </message>
    <message>
        <source>Conectar a %1</source>
        <translation>Connect to %1</translation>
    </message>
    <message>
        <source>Dispositivos</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>%1 — subvolumen btrfs</source>
        <translation>%1 — btrfs subvolume</translation>
    </message>
    <message>
        <source>%1 (no montado)</source>
        <translation>%1 (not mounted)</translation>
    </message>
    <message>
        <source>No montado — %1 (%2)</source>
        <translation>Not mounted — %1 (%2)</translation>
    </message>
    <message>
        <source>No montado — %1, %2, %3</source>
        <translation>Not mounted — %1, %2, %3</translation>
    </message>
    <message>
        <source>Agregar «%1» a Accesos</source>
        <translation>Add “%1” to Places</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Quitar de Accesos</source>
        <translation>Remove from Places</translation>
    </message>
    <message>
        <source>Desmontar</source>
        <translation>Unmount</translation>
    </message>
    <message>
        <source>Expulsar disco</source>
        <translation>Eject disk</translation>
    </message>
    <message>
        <source>Montar</source>
        <translation>Mount</translation>
    </message>
    <message>
        <source>Actualizar dispositivos</source>
        <translation>Refresh devices</translation>
    </message>
    <message>
        <source>No se pudo desmontar «%1»:
%2</source>
        <translation>Could not unmount “%1”:
%2</translation>
    </message>
    <message>
        <source>Expulsar</source>
        <translation>Eject</translation>
    </message>
    <message>
        <source>No se pudo expulsar «%1»:
%2</source>
        <translation>Could not eject “%1”:
%2</translation>
    </message>
    <message>
        <source>No se pudo montar «%1»:
%2</source>
        <translation>Could not mount “%1”:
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
        <translation>Open folders and drives (file manager)</translation>
    </message>
    <message>
        <source>Buscar archivos en carpetas y unidades</source>
        <translation>Search for files in folders and drives</translation>
    </message>
    <message>
        <source>Direcciones FTP (ftp://)</source>
        <translation>FTP addresses (ftp://)</translation>
    </message>
    <message>
        <source>Direcciones SFTP (sftp://)</source>
        <translation>SFTP addresses (sftp://)</translation>
    </message>
    <message>
        <source>Conexiones SSH (ssh://)</source>
        <translation>SSH connections (ssh://)</translation>
    </message>
    <message>
        <source>Preferencias</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Modo nocturno</source>
        <translation>Dark mode</translation>
    </message>
    <message>
        <source>Archivos</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Mostrar archivos ocultos (Ctrl+H)</source>
        <translation>Show hidden files (Ctrl+H)</translation>
    </message>
    <message>
        <source>Idioma de la interfaz</source>
        <translation>Interface language</translation>
    </message>
    <message>
        <source>Vista</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Modo de vista inicial</source>
        <translation>Initial view mode</translation>
    </message>
    <message>
        <source>Detalles (lista con columnas)</source>
        <translation>Details (list with columns)</translation>
    </message>
    <message>
        <source>Lista compacta</source>
        <translation>Compact list</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>Icons</translation>
    </message>
    <message>
        <source>Íconos agrupados por fecha</source>
        <translation>Icons grouped by date</translation>
    </message>
    <message>
        <source>Tamaño de íconos</source>
        <translation>Icon size</translation>
    </message>
    <message>
        <source>Ratón</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Abrir archivos y carpetas</source>
        <translation>Open files and folders</translation>
    </message>
    <message>
        <source>Con doble clic  (recomendado)</source>
        <translation>With a double click  (recommended)</translation>
    </message>
    <message>
        <source>Con un solo clic</source>
        <translation>With a single click</translation>
    </message>
    <message>
        <source>&lt;i&gt;El clic simple abre el archivo o carpeta de inmediato.
El doble clic permite seleccionar sin abrir.&lt;/i&gt;</source>
        <translation>&lt;i&gt;A single click opens the file or folder at once.
A double click lets you select without opening.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Predeterminados</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>Usar Tessarine como programa predeterminado para</source>
        <translation>Use Tessarine as the default program for</translation>
    </message>
    <message>
        <source>Carpetas que piden otros programas</source>
        <translation>Folders that other programs ask for</translation>
    </message>
    <message>
        <source>En una pestaña nueva de la ventana abierta (recomendado)</source>
        <translation>In a new tab of the open window (recommended)</translation>
    </message>
    <message>
        <source>En una ventana nueva</source>
        <translation>In a new window</translation>
    </message>
    <message>
        <source>Al abrir, preguntar si Tessarine no es el gestor de archivos predeterminado</source>
        <translation>At start, ask when Tessarine is not the default file manager</translation>
    </message>
    <message>
        <source>Ahora: %1</source>
        <translation>Now: %1</translation>
    </message>
    <message>
        <source>No se pudo completar el cambio.</source>
        <translation>The change could not be completed.</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Windows no deja que un programa cambie por su cuenta quién abre las direcciones %1: eso sólo lo puede elegir usted, en la Configuración de Windows.</source>
        <translation>Windows does not let a program change on its own what opens %1 addresses: only you can choose that, in the Windows Settings.</translation>
    </message>
    <message>
        <source>Al cerrar este aviso se abre esa página: elija Tessarine en cada una.</source>
        <translation>Closing this notice opens that page: choose Tessarine for each of them.</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Vista previa — Ombrelune Tessarine</source>
        <translation>Preview — Ombrelune Tessarine</translation>
    </message>
    <message>
        <source>(ningún archivo)</source>
        <translation>(no file)</translation>
    </message>
    <message>
        <source>Vista previa — %1</source>
        <translation>Preview — %1</translation>
    </message>
    <message>
        <source>Reducir (Ctrl+−)</source>
        <translation>Zoom out (Ctrl+−)</translation>
    </message>
    <message>
        <source>Ajustar (Ctrl+0)</source>
        <translation>Fit to window (Ctrl+0)</translation>
    </message>
    <message>
        <source>Ampliar (Ctrl++)</source>
        <translation>Zoom in (Ctrl++)</translation>
    </message>
    <message>
        <source>Copiar al portapapeles (Ctrl+Shift+C)</source>
        <translation>Copy to clipboard (Ctrl+Shift+C)</translation>
    </message>
    <message>
        <source>Anterior (Shift+Enter)</source>
        <translation>Previous match (Shift+Enter)</translation>
    </message>
    <message>
        <source>Siguiente (Enter)</source>
        <translation>Next match (Enter)</translation>
    </message>
    <message>
        <source>Buscar en el documento… (Ctrl+F)</source>
        <translation>Search in the document… (Ctrl+F)</translation>
    </message>
    <message>
        <source>Seleccione un archivo para verlo aquí</source>
        <translation>Select a file to see it here</translation>
    </message>
    <message>
        <source>Tipo: %1

Sin vista previa para este formato.</source>
        <translation>Type: %1

No preview for this format.</translation>
    </message>
    <message>
        <source>Cargando vista previa…</source>
        <translation>Loading preview…</translation>
    </message>
    <message>
        <source>No se pudo decodificar la imagen.
(%1)</source>
        <translation>The image could not be decoded.
(%1)</translation>
    </message>
    <message>
        <source>Cargando PDF…</source>
        <translation>Loading PDF…</translation>
    </message>
    <message>
        <source>El PDF está protegido con contraseña.</source>
        <translation>The PDF is protected by a password.</translation>
    </message>
    <message>
        <source>El PDF usa un cifrado que no se puede abrir.</source>
        <translation>The PDF uses an encryption that cannot be opened.</translation>
    </message>
    <message>
        <source>El PDF no tiene páginas.</source>
        <translation>The PDF has no pages.</translation>
    </message>
    <message>
        <source>El archivo no es un PDF válido.</source>
        <translation>The file is not a valid PDF.</translation>
    </message>
    <message>
        <source>No se pudo leer el texto de este PDF.
(Puede ser un documento escaneado o usar una codificación especial.)</source>
        <translation>The text of this PDF could not be read.
(It may be a scanned document or use a special encoding.)</translation>
    </message>
    <message>
        <source>No se pudo abrir el archivo PDF.</source>
        <translation>The PDF file could not be opened.</translation>
    </message>
    <message>
        <source>%1 — primeras %2 de %3 páginas</source>
        <translation>%1 — first %2 of %3 pages</translation>
    </message>
    <message>
        <source>Archivo de Visio binario (.vsd).
Vista previa no disponible para el formato binario heredado.
Guarde como .vsdx para obtener vista previa.</source>
        <translation>Binary Visio file (.vsd).
No preview is available for the legacy binary format.
Save it as .vsdx to get a preview.</translation>
    </message>
    <message>
        <source>No se pudo abrir el archivo.</source>
        <translation>The file could not be opened.</translation>
    </message>
    <message>
        <source>No se pudo leer el documento DOCX.</source>
        <translation>The DOCX document could not be read.</translation>
    </message>
    <message>
        <source>No se pudo leer el documento ODF.</source>
        <translation>The ODF document could not be read.</translation>
    </message>
    <message>
        <source>El documento DOCX no contiene texto extraíble.</source>
        <translation>The DOCX document contains no extractable text.</translation>
    </message>
    <message>
        <source>El documento ODF no contiene texto extraíble.</source>
        <translation>The ODF document contains no extractable text.</translation>
    </message>
    <message>
        <source>No se pudo abrir el archivo RTF.</source>
        <translation>The RTF file could not be opened.</translation>
    </message>
    <message>
        <source>El archivo RTF no contiene texto extraíble.</source>
        <translation>The RTF file contains no extractable text.</translation>
    </message>
    <message>
        <source>No se pudo extraer contenido del archivo XLSX.</source>
        <translation>No content could be extracted from the XLSX file.</translation>
    </message>
    <message>
        <source>No se pudo leer el archivo PPTX.
(El archivo puede estar dañado o no es un PPTX válido.)</source>
        <translation>The PPTX file could not be read.
(The file may be damaged or not a valid PPTX.)</translation>
    </message>
    <message>
        <source>Archivo PPTX sin diapositivas legibles.</source>
        <translation>PPTX file without readable slides.</translation>
    </message>
    <message>
        <source>%1 — primeras %2 de %3 diapositivas</source>
        <translation>%1 — first %2 of %3 slides</translation>
    </message>
    <message>
        <source>Archivo VSDX sin páginas legibles.</source>
        <translation>VSDX file without readable pages.</translation>
    </message>
    <message>
        <source>El archivo VSDX no contiene texto extraíble.</source>
        <translation>The VSDX file contains no extractable text.</translation>
    </message>
    <message>
        <source>El formato .xls binario heredado no tiene vista previa nativa.
Guarde el archivo como .xlsx para obtener vista previa.

O instale catdoc:
%1</source>
        <translation>The legacy binary .xls format has no native preview.
Save the file as .xlsx to get a preview.

Or install catdoc:
%1</translation>
    </message>
    <message>
        <source>El formato .ppt binario heredado no tiene vista previa visual.
Convierta a .pptx para obtener vista previa completa.

O instale catdoc:
%1</source>
        <translation>The legacy binary .ppt format has no visual preview.
Convert it to .pptx for a full preview.

Or install catdoc:
%1</translation>
    </message>
    <message>
        <source>El formato .doc binario heredado no tiene vista previa nativa.
Guarde el documento como .docx para obtener vista previa.

O instale catdoc:
%1</source>
        <translation>The legacy binary .doc format has no native preview.
Save the document as .docx to get a preview.

Or install catdoc:
%1</translation>
    </message>
    <message>
        <source>Nombre:     %1
Tipo:       %2 (%3)
Tamaño:     %4
Modificado: %5</source>
        <translation>Name:       %1
Type:       %2 (%3)
Size:       %4
Modified:   %5</translation>
    </message>
    <message>
        <source>El archivo ZIP está vacío o no se pudo leer.</source>
        <translation>The ZIP file is empty or could not be read.</translation>
    </message>
    <message>
        <source>Archivo: %1
Tamaño: %2
Tipo: %3

(La lista de contenidos de este formato
no está disponible sin herramientas del sistema.)</source>
        <translation>Archive: %1
Size: %2
Type: %3

(The list of contents of this format
is not available without system tools.)</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>Propiedades — %1</source>
        <translation>Properties — %1</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Analizar espacio…</source>
        <translation>Analyse space…</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ruta:</source>
        <translation>Path:</translation>
    </message>
    <message>
        <source>Disco o volumen montado</source>
        <translation>Disk or mounted volume</translation>
    </message>
    <message>
        <source>Carpeta</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Archivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Archivo %1</source>
        <translation>%1 file</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Contando…</source>
        <translation>Counting…</translation>
    </message>
    <message>
        <source>Tamaño:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>En disco:</source>
        <translation>On disk:</translation>
    </message>
    <message>
        <source>Contenido:</source>
        <translation>Contents:</translation>
    </message>
    <message>
        <source>Creado:</source>
        <translation>Created:</translation>
    </message>
    <message>
        <source>Modificado:</source>
        <translation>Modified:</translation>
    </message>
    <message>
        <source>Último acceso:</source>
        <translation>Last accessed:</translation>
    </message>
    <message>
        <source>Disco</source>
        <translation>Disk</translation>
    </message>
    <message>
        <source>Sistema de archivos:</source>
        <translation>File system:</translation>
    </message>
    <message>
        <source>Capacidad:</source>
        <translation>Capacity:</translation>
    </message>
    <message>
        <source>Ocupado:</source>
        <translation>Used:</translation>
    </message>
    <message>
        <source>Libre:</source>
        <translation>Free:</translation>
    </message>
    <message>
        <source>Lugar que el sistema de archivos se guarda para sí: no está ocupado por archivos ni disponible para el usuario.</source>
        <translation>Space the file system keeps for itself: neither used by files nor available to the user.</translation>
    </message>
    <message>
        <source>Reservado:</source>
        <translation>Reserved:</translation>
    </message>
    <message>
        <source>Lo que ocupan en el disco los archivos que hay acá, sumados uno por uno. Puede diferir de «Ocupado»: el sistema de archivos guarda además sus propios datos, y en btrfs los subvolúmenes y las instantáneas comparten el mismo disco.</source>
        <translation>What the files here take on the disk, added up one by one. It may differ from “Used”: the file system also keeps data of its own, and on btrfs subvolumes and snapshots share the same disk.</translation>
    </message>
    <message>
        <source>Contado archivo por archivo:</source>
        <translation>Counted file by file:</translation>
    </message>
    <message>
        <source>Clic en la torta o en la barra para ver qué ocupa el lugar</source>
        <translation>Click the pie or the bar to see what takes up the space</translation>
    </message>
    <message>
        <source>subvolumen %1</source>
        <translation>subvolume %1</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Ocupado y libre son de todo el disco, que este subvolumen comparte con %1. Lo contado es sólo lo de acá.</source>
        <translation>Used and free are those of the whole disk, which this subvolume shares with %1. What was counted is only what is here.</translation>
    </message>
    <message>
        <source>Contando… %1 hasta ahora</source>
        <translation>Counting… %1 so far</translation>
    </message>
    <message>
        <source>%1 elementos hasta ahora</source>
        <translation>%1 items so far</translation>
    </message>
    <message>
        <source>No se pudo leer: falta permiso</source>
        <translation>Could not be read: permission missing</translation>
    </message>
    <message>
        <source>1 archivo</source>
        <translation>1 file</translation>
    </message>
    <message>
        <source>%1 archivos</source>
        <translation>%1 files</translation>
    </message>
    <message>
        <source>1 carpeta</source>
        <translation>1 folder</translation>
    </message>
    <message>
        <source>%1 carpetas</source>
        <translation>%1 folders</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Una carpeta no se pudo leer: lo que hay en ella no está sumado.</source>
        <translation>One folder could not be read: what it holds is not counted.</translation>
    </message>
    <message>
        <source>%1 carpetas no se pudieron leer: lo que hay en ellas no está sumado.</source>
        <translation>%1 folders could not be read: what they hold is not counted.</translation>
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
        <translation>Size</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Date Modified</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Gráfico vectorial SVG</source>
        <translation>SVG vector graphic</translation>
    </message>
    <message>
        <source>Imagen raster%1</source>
        <translation>Raster image%1</translation>
    </message>
    <message>
        <source>Texto enriquecido (RTF)</source>
        <translation>Rich text (RTF)</translation>
    </message>
    <message>
        <source>Texto HTML</source>
        <translation>HTML text</translation>
    </message>
    <message>
        <source>Tabla / hoja de cálculo (TSV)</source>
        <translation>Table / spreadsheet (TSV)</translation>
    </message>
    <message>
        <source>Tabla / hoja de cálculo (CSV)</source>
        <translation>Table / spreadsheet (CSV)</translation>
    </message>
    <message>
        <source>Código fuente</source>
        <translation>Source code</translation>
    </message>
    <message>
        <source>Texto plano (%1 caracteres)</source>
        <translation>Plain text (%1 characters)</translation>
    </message>
    <message>
        <source>Lista de archivos copiados</source>
        <translation>List of copied files</translation>
    </message>
    <message>
        <source>Datos binarios (%1)</source>
        <translation>Binary data (%1)</translation>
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
        <translation>Save</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Save All</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Yes to &amp;All</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;o to All</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restore Defaults</translation>
    </message>
</context>
<context>
    <name>QUndoStack</name>
    <message>
        <source>Undo %1</source>
        <translation>Undo %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Redo %1</translation>
    </message>
</context>
<context>
    <name>RemoteBackend</name>
    <message>
        <source>Cancelado</source>
        <translation>Cancelled</translation>
    </message>
    <message numerus="yes">
        <source>Se omitieron %Ln entrada(s) con nombres no válidos (con «/» o un carácter nulo)</source>
        <translation>
            <numerusform>Left out %Ln entry with an invalid name (containing “/” or a null character)</numerusform>
            <numerusform>Left out %Ln entries with invalid names (containing “/” or a null character)</numerusform>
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
        <translation>The source connection is already closed</translation>
    </message>
    <message>
        <source>La conexión de destino ya está cerrada</source>
        <translation>The target connection is already closed</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta temporal %1</source>
        <translation>Could not create the temporary folder %1</translation>
    </message>
    <message>
        <source>%1: nombre no válido</source>
        <translation>%1: invalid name</translation>
    </message>
    <message>
        <source>No hay espacio suficiente en %1: hacen falta %2 y hay %3</source>
        <translation>Not enough space on %1: %2 needed and %3 available</translation>
    </message>
    <message>
        <source>%1: queda fuera de la carpeta de destino</source>
        <translation>%1: lies outside the target folder</translation>
    </message>
    <message>
        <source>Cancelado</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>no hay un nombre libre</source>
        <translation>no free name</translation>
    </message>
    <message>
        <source>Preparando la copia…</source>
        <translation>Preparing the copy…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copiando %1 (%2 de %3)…</source>
        <translation>Copying %1 (%2 of %3)…</translation>
    </message>
    <message>
        <source>No se pudieron copiar:
%1</source>
        <translation>Could not copy:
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
        <translation>Rename</translation>
    </message>
    <message>
        <source>Nuevo nombre:</source>
        <translation>New name:</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Le está quitando la extensión «%1». El sistema puede dejar de saber con qué programa abrirlo.</source>
        <translation>You are removing the extension “%1”. The system may no longer know which program opens it.</translation>
    </message>
    <message>
        <source>Le está agregando la extensión «%1», y el archivo no cambia de contenido por eso.</source>
        <translation>You are adding the extension “%1”, and the file’s contents do not change because of it.</translation>
    </message>
    <message>
        <source>Está cambiando la extensión de «%1» a «%2». El contenido del archivo no cambia, y puede dejar de abrirse con el programa que le corresponde.</source>
        <translation>You are changing the extension from “%1” to “%2”. The file’s contents do not change, and it may no longer open with the program it belongs to.</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>La carpeta de búsqueda no existe: %1</source>
        <translation>The search folder does not exist: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el nombre: %1</source>
        <translation>Invalid regular expression in the name: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el contenido: %1</source>
        <translation>Invalid regular expression in the contents: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en los metadatos: %1</source>
        <translation>Invalid regular expression in the metadata: %1</translation>
    </message>
    <message>
        <source>Lista de extensiones inválida: %1</source>
        <translation>Invalid extension list: %1</translation>
    </message>
    <message>
        <source>El tamaño mínimo es mayor que el máximo.</source>
        <translation>The minimum size is larger than the maximum.</translation>
    </message>
    <message>
        <source>La fecha inicial es posterior a la final.</source>
        <translation>The start date is later than the end date.</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Buscar archivos</source>
        <translation>Find files</translation>
    </message>
    <message>
        <source>Criterios de búsqueda</source>
        <translation>Search criteria</translation>
    </message>
    <message>
        <source>Nombre (comodines):</source>
        <translation>Name (wildcards):</translation>
    </message>
    <message>
        <source>Extensiones:</source>
        <translation>Extensions:</translation>
    </message>
    <message>
        <source>Contenido:</source>
        <translation>Contents:</translation>
    </message>
    <message>
        <source>Metadatos:</source>
        <translation>Metadata:</translation>
    </message>
    <message>
        <source>Directorio:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>Tamaño:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Modificado:</source>
        <translation>Modified:</translation>
    </message>
    <message>
        <source>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</source>
        <translation>*.cpp;*.h  /  photo_?.jpg  /  *.{jpg,png}</translation>
    </message>
    <message>
        <source>Una o varias extensiones separadas por comas, con comodines si hace falta. Se suman al filtro del nombre.</source>
        <translation>One or more extensions separated by commas, with wildcards if needed. They add to the name filter.</translation>
    </message>
    <message>
        <source>Texto dentro del archivo...</source>
        <translation>Text inside the file...</translation>
    </message>
    <message>
        <source>Autor, título, cámara, artista...</source>
        <translation>Author, title, camera, artist...</translation>
    </message>
    <message>
        <source>Busca en lo que el archivo dice de sí mismo: autor y título de documentos y PDF, cámara y fecha de las fotos, artista y álbum de la música. No distingue mayúsculas.</source>
        <translation>Searches what the file says about itself: author and title of documents and PDFs, camera and date of photos, artist and album of music. Ignores letter case.</translation>
    </message>
    <message>
        <source>sin límite</source>
        <translation>no limit</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bytes</translation>
    </message>
    <message>
        <source>entre</source>
        <translation>between</translation>
    </message>
    <message>
        <source>Buscar en subcarpetas</source>
        <translation>Search in subfolders</translation>
    </message>
    <message>
        <source>Incluir archivos ocultos</source>
        <translation>Include hidden files</translation>
    </message>
    <message>
        <source>Incluir carpetas</source>
        <translation>Include folders</translation>
    </message>
    <message>
        <source>También muestra las carpetas cuyo nombre coincida. No se aplica al buscar por contenido, tamaño, extensión o metadatos.</source>
        <translation>Also shows the folders whose name matches. Does not apply when searching by contents, size, extension or metadata.</translation>
    </message>
    <message>
        <source>Usar expresión regular (nombre, contenido y metadatos)</source>
        <translation>Use regular expressions (name, contents and metadata)</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>Stop</translation>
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
        <translation>Path</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>El tamaño debe ser un número entero de bytes: %1</source>
        <translation>The size must be a whole number of bytes: %1</translation>
    </message>
    <message>
        <source>Buscando...</source>
        <translation>Searching...</translation>
    </message>
    <message numerus="yes">
        <source>Buscando... %Ln encontrado(s)</source>
        <translation>
            <numerusform>Searching... %Ln found</numerusform>
            <numerusform>Searching... %Ln found</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>La búsqueda falló tras %Ln resultado(s).</source>
        <translation>
            <numerusform>The search failed after %Ln result.</numerusform>
            <numerusform>The search failed after %Ln results.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Detenido: %Ln resultado(s).</source>
        <translation>
            <numerusform>Stopped: %Ln result.</numerusform>
            <numerusform>Stopped: %Ln results.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s) encontrado(s).</source>
        <translation>
            <numerusform>%Ln result found.</numerusform>
            <numerusform>%Ln results found.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No se pudieron leer %Ln carpeta(s).</source>
        <translation>
            <numerusform>%Ln folder could not be read.</numerusform>
            <numerusform>%Ln folders could not be read.</numerusform>
        </translation>
    </message>
    <message>
        <source>Seleccionar directorio</source>
        <translation>Select folder</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Abrir con</source>
        <translation>Open with</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>Show in folder</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation>Copy path</translation>
    </message>
    <message>
        <source>Copiar nombre</source>
        <translation>Copy name</translation>
    </message>
    <message>
        <source>Enviar a la papelera</source>
        <translation>Move to the trash</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Delete permanently</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Rename</translation>
    </message>
    <message numerus="yes">
        <source>Renombrar %Ln elementos…</source>
        <translation>
            <numerusform>Rename %Ln item…</numerusform>
            <numerusform>Rename %Ln items…</numerusform>
        </translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>¿Enviar a la papelera «%1»?</source>
        <translation>Move “%1” to the trash?</translation>
    </message>
    <message numerus="yes">
        <source>¿Enviar a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>Move %Ln item to the trash?</numerusform>
            <numerusform>Move %Ln items to the trash?</numerusform>
        </translation>
    </message>
    <message>
        <source>Sí</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Ya existe «%1» en esa carpeta. Elija otro nombre.</source>
        <translation>“%1” already exists in that folder. Choose another name.</translation>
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
        <translation>does not exist</translation>
    </message>
    <message>
        <source>permiso denegado</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>ya existe</source>
        <translation>already exists</translation>
    </message>
    <message>
        <source>no hay espacio en el servidor</source>
        <translation>no space left on the server</translation>
    </message>
    <message>
        <source>la carpeta no está vacía</source>
        <translation>the folder is not empty</translation>
    </message>
    <message>
        <source>no es una carpeta</source>
        <translation>not a folder</translation>
    </message>
    <message>
        <source>el servidor rechazó la operación</source>
        <translation>the server refused the operation</translation>
    </message>
    <message>
        <source>No se pudo listar</source>
        <translation>Could not list</translation>
    </message>
    <message>
        <source>No se puede escribir: %1</source>
        <translation>Cannot write: %1</translation>
    </message>
    <message>
        <source>No se pudo abrir</source>
        <translation>Could not open</translation>
    </message>
    <message>
        <source>Error al descargar</source>
        <translation>Download error</translation>
    </message>
    <message>
        <source>No se puede leer: %1</source>
        <translation>Cannot read: %1</translation>
    </message>
    <message>
        <source>No se pudo reemplazar</source>
        <translation>Could not replace</translation>
    </message>
    <message>
        <source>es una carpeta</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>No se pudo crear</source>
        <translation>Could not create</translation>
    </message>
    <message>
        <source>Error al subir</source>
        <translation>Upload error</translation>
    </message>
    <message>
        <source>No se pudo renombrar</source>
        <translation>Could not rename</translation>
    </message>
    <message>
        <source>No se pudo eliminar</source>
        <translation>Could not delete</translation>
    </message>
    <message>
        <source>Lo subido quedó en %1.</source>
        <translation>The uploaded data was left in %1.</translation>
    </message>
    <message>
        <source>El archivo anterior quedó en %1.</source>
        <translation>The previous file was left in %1.</translation>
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
        <translation>GiB = %1 bytes (base 1024) · GB = %2 bytes (base 1000)</translation>
    </message>
</context>
<context>
    <name>SshFileCommands</name>
    <message numerus="yes">
        <source>Copiado: %Ln elemento(s). Péguelo en un panel local para bajarlo.</source>
        <translation>
            <numerusform>Copied: %Ln item. Paste it into a local panel to download it.</numerusform>
            <numerusform>Copied: %Ln items. Paste them into a local panel to download them.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln elementos</source>
        <translation>
            <numerusform>%Ln item</numerusform>
            <numerusform>%Ln items</numerusform>
        </translation>
    </message>
    <message>
        <source>¿Eliminar %1 del servidor? Las carpetas se borran con todo su contenido. No hay papelera: no se puede deshacer.</source>
        <translation>Delete %1 from the server? Folders are deleted with everything in them. There is no trash: this cannot be undone.</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Nuevo nombre:</source>
        <translation>New name:</translation>
    </message>
    <message>
        <source>El nombre no puede tener «/».</source>
        <translation>The name cannot contain “/”.</translation>
    </message>
</context>
<context>
    <name>SshOpenedFiles</name>
    <message>
        <source>El servidor dio un nombre que no se puede usar: «%1»</source>
        <translation>The server gave a name that cannot be used: “%1”</translation>
    </message>
    <message>
        <source>No se pudo preparar una carpeta privada para la copia de %1</source>
        <translation>Could not prepare a private folder for the copy of %1</translation>
    </message>
    <message>
        <source>Bajando %1…</source>
        <translation>Downloading %1…</translation>
    </message>
    <message>
        <source>Bajado: %1</source>
        <translation>Downloaded: %1</translation>
    </message>
    <message>
        <source>Se guardaron cambios en «%1». ¿Subirlos al servidor?</source>
        <translation>Changes to “%1” were saved. Upload them to the server?</translation>
    </message>
    <message>
        <source>Subiendo %1…</source>
        <translation>Uploading %1…</translation>
    </message>
    <message>
        <source>Subido: %1</source>
        <translation>Uploaded: %1</translation>
    </message>
</context>
<context>
    <name>SshPanel</name>
    <message>
        <source>Conectando a %1@%2%3…</source>
        <translation>Connecting to %1@%2%3…</translation>
    </message>
    <message>
        <source>Desconectado</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>Conectado a %1@%2%3</source>
        <translation>Connected to %1@%2%3</translation>
    </message>
    <message>
        <source>%1 — puede reconectar</source>
        <translation>%1 — you can reconnect</translation>
    </message>
    <message>
        <source>Servidor SSH desconocido: %1</source>
        <translation>Unknown SSH server: %1</translation>
    </message>
    <message>
        <source>Es la primera vez que se conecta a %1, así que no se puede confirmar que sea el servidor correcto.</source>
        <translation>This is the first connection to %1, so it cannot be confirmed that this is the right server.</translation>
    </message>
    <message>
        <source>Huella de la clave %1:
%2

Compárela con la del servidor (allí: ssh-keygen -lf /etc/ssh/ssh_host_%3_key.pub). ¿Confiar en este servidor y recordar su clave?</source>
        <translation>%1 key fingerprint:
%2

Compare it with the server&apos;s (there: ssh-keygen -lf /etc/ssh/ssh_host_%3_key.pub). Trust this server and remember its key?</translation>
    </message>
    <message>
        <source>Frase de paso — %1</source>
        <translation>Passphrase — %1</translation>
    </message>
    <message>
        <source>La frase de paso no abre la clave %1. Escríbala de nuevo:</source>
        <translation>The passphrase does not open the key %1. Type it again:</translation>
    </message>
    <message>
        <source>La clave %1 está protegida. Escriba su frase de paso:</source>
        <translation>The key %1 is protected. Type its passphrase:</translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Los servidores intermedios forman un círculo.</source>
        <translation>The intermediate servers form a loop.</translation>
    </message>
    <message>
        <source>El servidor intermedio que se eligió para %1 ya no existe. Elija otro en Servidores SSH.</source>
        <translation>The intermediate server chosen for %1 no longer exists. Choose another one in SSH servers.</translation>
    </message>
    <message>
        <source>Demasiados servidores intermedios en cadena.</source>
        <translation>Too many intermediate servers in a chain.</translation>
    </message>
    <message>
        <source> vía %1</source>
        <translation> via %1</translation>
    </message>
    <message>
        <source>Reconectar</source>
        <translation>Reconnect</translation>
    </message>
    <message>
        <source>Desconectar</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Eventos de la conexión</source>
        <translation>Connection events</translation>
    </message>
    <message>
        <source>Carpeta de arriba</source>
        <translation>Parent folder</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>New folder</translation>
    </message>
    <message>
        <source>Subir archivos…</source>
        <translation>Upload files…</translation>
    </message>
    <message>
        <source>Descargar en…</source>
        <translation>Download to…</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Túneles</source>
        <translation>Tunnels</translation>
    </message>
    <message>
        <source>Ruta en el servidor</source>
        <translation>Path on the server</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>Permisos</source>
        <translation>Permissions</translation>
    </message>
    <message>
        <source>Listando %1…</source>
        <translation>Listing %1…</translation>
    </message>
    <message>
        <source>SFTP: listado de %1 recibido</source>
        <translation>SFTP: listing of %1 received</translation>
    </message>
    <message>
        <source>SFTP: %1</source>
        <translation>SFTP: %1</translation>
    </message>
    <message>
        <source>Enlace</source>
        <translation>Link</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %Ln elemento(s)</source>
        <translation>
            <numerusform>%1 — %Ln item</numerusform>
            <numerusform>%1 — %Ln items</numerusform>
        </translation>
    </message>
    <message>
        <source>Carpeta personal (%1)</source>
        <translation>Home folder (%1)</translation>
    </message>
    <message>
        <source>Raíz (/)</source>
        <translation>Root (/)</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>El nombre no puede tener «/».</source>
        <translation>The name cannot contain “/”.</translation>
    </message>
    <message>
        <source>Abrir carpeta</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Vista previa</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Copiar la ruta</source>
        <translation>Copy the path</translation>
    </message>
    <message>
        <source>Subir carpeta…</source>
        <translation>Upload folder…</translation>
    </message>
    <message>
        <source>Abrir la terminal aquí</source>
        <translation>Open the terminal here</translation>
    </message>
    <message>
        <source>Local %1:%2 → %3:%4</source>
        <translation>Local %1:%2 → %3:%4</translation>
    </message>
    <message>
        <source>Remoto %1:%2 (servidor) → %3:%4</source>
        <translation>Remote %1:%2 (server) → %3:%4</translation>
    </message>
    <message>
        <source>Proxy SOCKS %1:%2</source>
        <translation>SOCKS proxy %1:%2</translation>
    </message>
    <message numerus="yes">
        <source>abierto, %Ln conexión(es)</source>
        <translation>
            <numerusform>open, %Ln connection</numerusform>
            <numerusform>open, %Ln connections</numerusform>
        </translation>
    </message>
    <message>
        <source>no se pudo abrir</source>
        <translation>could not be opened</translation>
    </message>
    <message>
        <source>Estado de los túneles…</source>
        <translation>Tunnel status…</translation>
    </message>
    <message>
        <source>Túnel «%1»: %2</source>
        <translation>Tunnel “%1”: %2</translation>
    </message>
    <message>
        <source>Túneles — %1</source>
        <translation>Tunnels — %1</translation>
    </message>
    <message>
        <source>Túnel</source>
        <translation>Tunnel</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Activas</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>En total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Rechazadas</source>
        <translation>Refused</translation>
    </message>
    <message>
        <source>Enviado</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Recibido</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Abierto</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Cerrado</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>La consola terminó. Pulse Intro para abrir otra.</source>
        <translation>The console ended. Press Enter to open another one.</translation>
    </message>
    <message>
        <source>%1. Pulse Intro para abrir otra consola.</source>
        <translation>%1. Press Enter to open another console.</translation>
    </message>
    <message>
        <source>Descargar en</source>
        <translation>Download to</translation>
    </message>
    <message>
        <source>Subir archivos</source>
        <translation>Upload files</translation>
    </message>
    <message>
        <source>Subir carpeta</source>
        <translation>Upload folder</translation>
    </message>
</context>
<context>
    <name>SshServerDialog</name>
    <message>
        <source>Servidores SSH</source>
        <translation>SSH servers</translation>
    </message>
    <message>
        <source>No se pudo descifrar la contraseña del proxy «%1». Escríbala de nuevo.</source>
        <translation>The proxy password of “%1” could not be decrypted. Please type it again.</translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Duplicar</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Ej.: Mi VPS</source>
        <translation>E.g. My VPS</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Ej.: servidor.example.com o 192.0.2.10</source>
        <translation>E.g. server.example.com or 192.0.2.10</translation>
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
        <translation>E.g. root</translation>
    </message>
    <message>
        <source>Usuario:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>La carpeta que se muestra al entrar; ~ es la carpeta personal en el servidor.</source>
        <translation>The folder shown after logging in; ~ is the home folder on the server.</translation>
    </message>
    <message>
        <source>Carpeta inicial:</source>
        <translation>Start folder:</translation>
    </message>
    <message>
        <source>Entrar primero a otro servidor guardado y llegar a éste a través de él (como ssh -J), por ejemplo cuando éste no se ve desde internet. La clave de éste se verifica igual que en una conexión directa.</source>
        <translation>Log in to another saved server first and reach this one through it (like ssh -J), for example when this one cannot be seen from the internet. This server&apos;s key is checked just as in a direct connection.</translation>
    </message>
    <message>
        <source>Pasar por:</source>
        <translation>Go through:</translation>
    </message>
    <message>
        <source>Abrir la terminal al conectar</source>
        <translation>Open the terminal when connecting</translation>
    </message>
    <message>
        <source>Conexión</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Automática: agente SSH y claves de ~/.ssh</source>
        <translation>Automatic: SSH agent and keys in ~/.ssh</translation>
    </message>
    <message>
        <source>Clave elegida</source>
        <translation>Chosen key</translation>
    </message>
    <message>
        <source>Contraseña</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Forma de entrar:</source>
        <translation>Log in with:</translation>
    </message>
    <message>
        <source>Ej.: ~/.ssh/mi_clave</source>
        <translation>E.g. ~/.ssh/my_key</translation>
    </message>
    <message>
        <source>Elegir el archivo de la clave privada</source>
        <translation>Choose the private key file</translation>
    </message>
    <message>
        <source>Archivo de clave:</source>
        <translation>Key file:</translation>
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
        <translation>Save the password and the passphrase, encrypted with the master password</translation>
    </message>
    <message>
        <source>Autenticación</source>
        <translation>Authentication</translation>
    </message>
    <message>
        <source>Túneles que viajan cifrados por la conexión SSH: locales (un puerto de esta computadora llega a un servicio del servidor), remotos (al revés) y dinámicos (un proxy SOCKS que sale a internet desde el servidor).</source>
        <translation>Tunnels that travel encrypted through the SSH connection: local (a port of this computer reaches a service of the server), remote (the other way round) and dynamic (a SOCKS proxy that goes out to the internet from the server).</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Escucha en</source>
        <translation>Listens on</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Al conectar</source>
        <translation>On connect</translation>
    </message>
    <message>
        <source>Agregar túnel…</source>
        <translation>Add tunnel…</translation>
    </message>
    <message>
        <source>Editar…</source>
        <translation>Edit…</translation>
    </message>
    <message>
        <source>Quitar túnel</source>
        <translation>Remove tunnel</translation>
    </message>
    <message>
        <source>Túneles</source>
        <translation>Tunnels</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Guardada (cifrada)</source>
        <translation>Saved (encrypted)</translation>
    </message>
    <message>
        <source>Si hace falta, se pide al conectar</source>
        <translation>Asked when connecting, if needed</translation>
    </message>
    <message>
        <source>Se prueban el agente SSH y las claves id_ed25519, id_ecdsa e id_rsa de ~/.ssh; si alguna está protegida, se pide su frase de paso. La contraseña es opcional, por si el servidor la acepta.</source>
        <translation>The SSH agent and the keys id_ed25519, id_ecdsa and id_rsa in ~/.ssh are tried; if one is protected, its passphrase is asked for. The password is optional, in case the server accepts it.</translation>
    </message>
    <message>
        <source>La clave privada con la que entrar, de cualquier nombre. Si está protegida y la frase de paso no está guardada, se pide al conectar.</source>
        <translation>The private key to log in with, of any name. If it is protected and the passphrase is not saved, it is asked for when connecting.</translation>
    </message>
    <message>
        <source>Muchos servidores no aceptan contraseña (por ejemplo, root sólo con clave).</source>
        <translation>Many servers do not accept passwords (for example, root only with a key).</translation>
    </message>
    <message>
        <source>Elegir la clave privada</source>
        <translation>Choose the private key</translation>
    </message>
    <message>
        <source>(nada: conexión directa)</source>
        <translation>(none: direct connection)</translation>
    </message>
    <message>
        <source>(un servidor que ya no existe)</source>
        <translation>(a server that no longer exists)</translation>
    </message>
    <message>
        <source>Remoto</source>
        <translation>Remote</translation>
    </message>
    <message>
        <source>Proxy SOCKS</source>
        <translation>SOCKS proxy</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>libre</source>
        <translation>any</translation>
    </message>
    <message>
        <source>(lo que pida cada programa)</source>
        <translation>(whatever each program asks for)</translation>
    </message>
    <message>
        <source>Sí</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Hay cambios sin guardar en «%1».</source>
        <translation>There are unsaved changes in “%1”.</translation>
    </message>
    <message>
        <source>Descartar</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Falta el servidor.</source>
        <translation>The server is missing.</translation>
    </message>
    <message>
        <source>Falta el usuario.</source>
        <translation>The user is missing.</translation>
    </message>
    <message>
        <source>No se encuentra el archivo de la clave: %1</source>
        <translation>The key file cannot be found: %1</translation>
    </message>
    <message>
        <source>Túnel %1: %2</source>
        <translation>Tunnel %1: %2</translation>
    </message>
    <message>
        <source>Dos túneles escuchan en el mismo puerto, %1.</source>
        <translation>Two tunnels listen on the same port, %1.</translation>
    </message>
    <message>
        <source>Servidor «%1» guardado.</source>
        <translation>Server “%1” saved.</translation>
    </message>
    <message>
        <source>%1 (copia)</source>
        <translation>%1 (copy)</translation>
    </message>
    <message>
        <source>¿Eliminar el servidor «%1»?</source>
        <translation>Delete the server “%1”?</translation>
    </message>
    <message>
        <source>No se pudo descifrar la contraseña guardada. Escríbala de nuevo.</source>
        <translation>The saved password could not be decrypted. Please type it again.</translation>
    </message>
    <message>
        <source>No se pudo descifrar la frase de paso guardada. Escríbala de nuevo.</source>
        <translation>The saved passphrase could not be decrypted. Please type it again.</translation>
    </message>
</context>
<context>
    <name>SshSession</name>
    <message>
        <source>Conexión cerrada</source>
        <translation>Connection closed</translation>
    </message>
    <message>
        <source>Error de conexión SSH</source>
        <translation>SSH connection error</translation>
    </message>
    <message>
        <source>Se perdió la conexión: %1</source>
        <translation>The connection was lost: %1</translation>
    </message>
    <message>
        <source>el servidor cerró el canal</source>
        <translation>the server closed the channel</translation>
    </message>
    <message>
        <source>Se perdió la conexión: el servidor no responde</source>
        <translation>The connection was lost: the server does not respond</translation>
    </message>
    <message>
        <source>Abriendo el canal SFTP…</source>
        <translation>Opening the SFTP channel…</translation>
    </message>
    <message>
        <source>El servidor no ofrece SFTP: %1</source>
        <translation>The server does not offer SFTP: %1</translation>
    </message>
    <message>
        <source>Canal SFTP abierto; carpeta personal: %1</source>
        <translation>SFTP channel open; home folder: %1</translation>
    </message>
    <message>
        <source>Negociando la conexión SSH…</source>
        <translation>Negotiating the SSH connection…</translation>
    </message>
    <message>
        <source>Falló la negociación SSH: %1</source>
        <translation>SSH negotiation failed: %1</translation>
    </message>
    <message>
        <source>Negociado con %1 (intercambio %2, cifrado %3)</source>
        <translation>Negotiated with %1 (key exchange %2, cipher %3)</translation>
    </message>
    <message>
        <source>Clave del servidor: %1 %2</source>
        <translation>Server key: %1 %2</translation>
    </message>
    <message>
        <source>La clave del servidor es la conocida</source>
        <translation>The server key is the known one</translation>
    </message>
    <message>
        <source>Autenticándose como %1…</source>
        <translation>Authenticating as %1…</translation>
    </message>
    <message>
        <source>Acceso denegado: el servidor no aceptó ninguna clave ni la contraseña</source>
        <translation>Access denied: the server accepted neither a key nor the password</translation>
    </message>
    <message>
        <source>Buscando la dirección de %1…</source>
        <translation>Looking up the address of %1…</translation>
    </message>
    <message>
        <source>No se pudo resolver el servidor %1: %2</source>
        <translation>Could not resolve the server %1: %2</translation>
    </message>
    <message>
        <source>Abriendo la conexión TCP con %1, puerto %2…</source>
        <translation>Opening the TCP connection to %1, port %2…</translation>
    </message>
    <message>
        <source>Tiempo de espera agotado</source>
        <translation>Timed out</translation>
    </message>
    <message>
        <source>Conexión TCP establecida con %1</source>
        <translation>TCP connection established with %1</translation>
    </message>
    <message>
        <source>No se pudo llegar a %1:%2 por el servidor intermedio: %3</source>
        <translation>Could not reach %1:%2 through the jump server: %3</translation>
    </message>
    <message>
        <source>No se pudo conectar con %1:%2: %3</source>
        <translation>Could not connect to %1:%2: %3</translation>
    </message>
    <message>
        <source>El servidor no presentó una clave válida</source>
        <translation>The server did not present a valid key</translation>
    </message>
    <message>
        <source>¡La clave del servidor %1 cambió! Puede ser un intento de suplantación (ataque de intermediario). No se conectó. Si el cambio es legítimo, borre la línea de ese servidor en %2.</source>
        <translation>The key of the server %1 has changed! This may be an impersonation attempt (man-in-the-middle attack). No connection was made. If the change is legitimate, delete that server&apos;s line in %2.</translation>
    </message>
    <message>
        <source>El servidor no pidió autenticación</source>
        <translation>The server asked for no authentication</translation>
    </message>
    <message>
        <source>El servidor acepta: %1</source>
        <translation>The server accepts: %1</translation>
    </message>
    <message>
        <source>Probando las claves del agente SSH…</source>
        <translation>Trying the SSH agent&apos;s keys…</translation>
    </message>
    <message>
        <source>Autenticado con una clave del agente SSH</source>
        <translation>Authenticated with a key of the SSH agent</translation>
    </message>
    <message>
        <source>Probando la clave %1…</source>
        <translation>Trying the key %1…</translation>
    </message>
    <message>
        <source>Autenticado con la clave %1</source>
        <translation>Authenticated with the key %1</translation>
    </message>
    <message>
        <source>El servidor no aceptó esa clave</source>
        <translation>The server did not accept that key</translation>
    </message>
    <message>
        <source>La clave está protegida y ninguna frase de paso la abrió</source>
        <translation>The key is protected and no passphrase opened it</translation>
    </message>
    <message>
        <source>No hay contraseña para probar</source>
        <translation>There is no password to try</translation>
    </message>
    <message>
        <source>Probando la contraseña…</source>
        <translation>Trying the password…</translation>
    </message>
    <message>
        <source>Autenticado con la contraseña</source>
        <translation>Authenticated with the password</translation>
    </message>
    <message>
        <source>El servidor no aceptó la contraseña</source>
        <translation>The server did not accept the password</translation>
    </message>
    <message>
        <source>Probando la contraseña por teclado interactivo…</source>
        <translation>Trying the password by keyboard-interactive…</translation>
    </message>
    <message>
        <source>Autenticado por teclado interactivo</source>
        <translation>Authenticated by keyboard-interactive</translation>
    </message>
    <message>
        <source>Conectando con %1@%2:%3…</source>
        <translation>Connecting to %1@%2:%3…</translation>
    </message>
    <message>
        <source>Conectado a %1@%2:%3</source>
        <translation>Connected to %1@%2:%3</translation>
    </message>
    <message>
        <source>Servidor desconocido: se pide al usuario que confirme su clave</source>
        <translation>Unknown server: the user is asked to confirm its key</translation>
    </message>
    <message>
        <source>La clave %1 está protegida: se pide la frase de paso</source>
        <translation>The key %1 is protected: asking for the passphrase</translation>
    </message>
    <message>
        <source>El usuario aceptó la clave del servidor</source>
        <translation>The user accepted the server key</translation>
    </message>
    <message>
        <source>Conexión cancelada: no se aceptó la clave del servidor</source>
        <translation>Connection cancelled: the server key was not accepted</translation>
    </message>
    <message>
        <source>Se ingresó la frase de paso</source>
        <translation>The passphrase was entered</translation>
    </message>
    <message>
        <source>Conexión cancelada: falta la frase de paso de la clave</source>
        <translation>Connection cancelled: the key&apos;s passphrase is missing</translation>
    </message>
    <message>
        <source>Un servidor no puede ser su propio intermedio</source>
        <translation>A server cannot be its own jump server</translation>
    </message>
    <message>
        <source>No se pudo entrar al servidor intermedio %1: %2</source>
        <translation>Could not get into the jump server %1: %2</translation>
    </message>
    <message>
        <source>(sin dirección)</source>
        <translation>(no address)</translation>
    </message>
    <message>
        <source>no tiene un servidor configurado</source>
        <translation>it has no server configured</translation>
    </message>
    <message>
        <source>Se pasa por el servidor intermedio %1</source>
        <translation>Going through the jump server %1</translation>
    </message>
    <message>
        <source>El servidor intermedio no abrió el camino: %1</source>
        <translation>The jump server did not open the route: %1</translation>
    </message>
    <message>
        <source>El servidor no acepta la clave RSA %1 firmada con SHA-1 (ssh-rsa), la única firma RSA de este programa: use una clave Ed25519 o ECDSA, o permita ssh-rsa en ese servidor</source>
        <translation>The server does not accept the RSA key %1 signed with SHA-1 (ssh-rsa), the only RSA signature this program makes: use an Ed25519 or ECDSA key, or allow ssh-rsa on that server</translation>
    </message>
    <message>
        <source>Acceso denegado: el servidor no acepta claves RSA firmadas con SHA-1 (ssh-rsa), la única firma RSA de este programa. Use una clave Ed25519 o ECDSA, o permita ssh-rsa en ese servidor.</source>
        <translation>Access denied: the server does not accept RSA keys signed with SHA-1 (ssh-rsa), the only RSA signature this program makes. Use an Ed25519 or ECDSA key, or allow ssh-rsa on that server.</translation>
    </message>
    <message>
        <source>«%1» del agente SSH</source>
        <translation>“%1” from the SSH agent</translation>
    </message>
</context>
<context>
    <name>SshShell</name>
    <message>
        <source>El servidor no abrió un canal</source>
        <translation>The server did not open a channel</translation>
    </message>
    <message>
        <source>El servidor no dio una terminal</source>
        <translation>The server did not provide a terminal</translation>
    </message>
    <message>
        <source>El servidor no abrió la consola</source>
        <translation>The server did not start the shell</translation>
    </message>
</context>
<context>
    <name>SshTransfer</name>
    <message>
        <source>No se pudo crear la carpeta %1</source>
        <translation>Could not create the folder %1</translation>
    </message>
</context>
<context>
    <name>SshTransferQueue</name>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Bajando a %1</source>
        <translation>Downloading to %1</translation>
    </message>
    <message>
        <source>Subiendo a %1</source>
        <translation>Uploading to %1</translation>
    </message>
    <message>
        <source>Ya existen en el destino:
%1</source>
        <translation>These already exist at the destination:
%1</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Saltear esos</source>
        <translation>Skip those</translation>
    </message>
    <message>
        <source>Transferencia cancelada</source>
        <translation>Transfer cancelled</translation>
    </message>
    <message>
        <source>Listo: %1</source>
        <translation>Done: %1</translation>
    </message>
    <message>
        <source>Hubo errores:
%1</source>
        <translation>There were errors:
%1</translation>
    </message>
    <message>
        <source>Borrando…</source>
        <translation>Deleting…</translation>
    </message>
</context>
<context>
    <name>SshTunnel</name>
    <message>
        <source>El túnel SOCKS de %1:%2 es un proxy abierto: sin usuario ni lista de clientes, cualquiera que llegue a ese puerto sale por el servidor</source>
        <translation>The SOCKS tunnel on %1:%2 is an open proxy: with no user and no client list, anyone who reaches that port goes out through the server</translation>
    </message>
    <message>
        <source>dirección inválida</source>
        <translation>invalid address</translation>
    </message>
    <message>
        <source>No se pudo escuchar en %1:%2: %3</source>
        <translation>Could not listen on %1:%2: %3</translation>
    </message>
    <message>
        <source>El servidor no aceptó escuchar en %1:%2: %3</source>
        <translation>The server refused to listen on %1:%2: %3</translation>
    </message>
    <message>
        <source>No se entiende la lista de direcciones permitidas: %1</source>
        <translation>The list of allowed addresses cannot be understood: %1</translation>
    </message>
    <message>
        <source>El proxy tiene usuario pero no contraseña: escríbala de nuevo en Servidores SSH</source>
        <translation>The proxy has a user but no password: type it again in SSH servers</translation>
    </message>
    <message>
        <source>El túnel de %1:%2 no se abre: %3</source>
        <translation>The tunnel on %1:%2 does not open: %3</translation>
    </message>
</context>
<context>
    <name>SshTunnelDialog</name>
    <message>
        <source>Túnel SSH</source>
        <translation>SSH tunnel</translation>
    </message>
    <message>
        <source>Local: un puerto de esta computadora llega a un servicio del servidor</source>
        <translation>Local: a port of this computer reaches a service of the server</translation>
    </message>
    <message>
        <source>Remoto: un puerto del servidor llega a un servicio de esta computadora</source>
        <translation>Remote: a port of the server reaches a service of this computer</translation>
    </message>
    <message>
        <source>Dinámico: un proxy SOCKS que sale a internet desde el servidor</source>
        <translation>Dynamic: a SOCKS proxy that goes out to the internet from the server</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Ej.: MariaDB del servidor</source>
        <translation>E.g.: the server’s MariaDB</translation>
    </message>
    <message>
        <source>Descripción:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>127.0.0.1: sólo esta misma computadora (lo más seguro). 0.0.0.0: cualquiera que llegue a ella por la red.</source>
        <translation>127.0.0.1: this computer only (the safest). 0.0.0.0: anyone who reaches it over the network.</translation>
    </message>
    <message>
        <source>el que esté libre</source>
        <translation>any free one</translation>
    </message>
    <message>
        <source>puerto</source>
        <translation>port</translation>
    </message>
    <message>
        <source>Abrirlo al conectar</source>
        <translation>Open it when connecting</translation>
    </message>
    <message>
        <source>Más conexiones a la vez se rechazan.</source>
        <translation>Further simultaneous connections are refused.</translation>
    </message>
    <message>
        <source>Conexiones a la vez, como mucho:</source>
        <translation>Maximum simultaneous connections:</translation>
    </message>
    <message>
        <source>Ej.: 192.168.1.0/24, 10.0.0.7 — vacío: cualquiera</source>
        <translation>E.g.: 192.168.1.0/24, 10.0.0.7 — empty: anyone</translation>
    </message>
    <message>
        <source>Cuando el túnel escucha en la red, sólo estas direcciones o redes pueden usarlo. Esta misma computadora siempre puede.</source>
        <translation>When the tunnel listens on the network, only these addresses or networks may use it. This computer always may.</translation>
    </message>
    <message>
        <source>Permitir sólo desde:</source>
        <translation>Allow only from:</translation>
    </message>
    <message>
        <source>Vacío: sin usuario ni contraseña</source>
        <translation>Empty: no user and no password</translation>
    </message>
    <message>
        <source>Usuario del proxy:</source>
        <translation>Proxy user:</translation>
    </message>
    <message>
        <source>Generar</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>Una contraseña al azar, larga</source>
        <translation>A long random password</translation>
    </message>
    <message>
        <source>Mostrar</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Contraseña del proxy:</source>
        <translation>Proxy password:</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Guardada (cifrada)</source>
        <translation>Saved (encrypted)</translation>
    </message>
    <message>
        <source>Por ejemplo, para la base de datos que el servidor sólo escucha en sí mismo: escuchar en 127.0.0.1 puerto 3306, destino 127.0.0.1 puerto 3306. Después, los programas de esta computadora usan localhost:3306.</source>
        <translation>For example, for the database the server only listens to on itself: listen on 127.0.0.1 port 3306, target 127.0.0.1 port 3306. Then the programs of this computer use localhost:3306.</translation>
    </message>
    <message>
        <source>Escuchar en esta computadora:</source>
        <translation>Listen on this computer:</translation>
    </message>
    <message>
        <source>Destino, visto desde el servidor:</source>
        <translation>Target, as the server sees it:</translation>
    </message>
    <message>
        <source>Por ejemplo, para mostrarle al servidor un programa que corre acá: el servidor escucha en 127.0.0.1 puerto 8080 y cada conexión llega a localhost:3000 de esta computadora.</source>
        <translation>For example, to show the server a program that runs here: the server listens on 127.0.0.1 port 8080 and each connection reaches localhost:3000 of this computer.</translation>
    </message>
    <message>
        <source>Escuchar en el servidor:</source>
        <translation>Listen on the server:</translation>
    </message>
    <message>
        <source>Destino, visto desde esta computadora:</source>
        <translation>Target, as this computer sees it:</translation>
    </message>
    <message>
        <source>Configure el navegador u otro programa con el proxy SOCKS 5 de esta computadora (127.0.0.1 y el puerto de acá): sus conexiones salen a internet desde el servidor, cifradas hasta él.</source>
        <translation>Set up the browser or another program with the SOCKS 5 proxy of this computer (127.0.0.1 and the port here): its connections go out to the internet from the server, encrypted up to it.</translation>
    </message>
    <message>
        <source>Proxy en esta computadora:</source>
        <translation>Proxy on this computer:</translation>
    </message>
    <message>
        <source>Atención: si el servidor lo permite (GatewayPorts), el puerto queda abierto a su red o a internet, y cualquiera llega por él a %1:%2 de esta computadora.</source>
        <translation>Warning: if the server allows it (GatewayPorts), the port is open to its network or to the internet, and anyone reaches %1:%2 of this computer through it.</translation>
    </message>
    <message>
        <source>El proxy escucha en la red: la contraseña del proxy viaja sin cifrar dentro de su red local.</source>
        <translation>The proxy listens on the network: the proxy password travels unencrypted within your local network.</translation>
    </message>
    <message>
        <source>Atención: el proxy escucha en la red sin contraseña; sólo lo limita la lista de direcciones.</source>
        <translation>Warning: the proxy listens on the network without a password; only the address list limits it.</translation>
    </message>
    <message>
        <source>Peligro: un proxy abierto a la red y sin contraseña deja que cualquiera navegue como si fuera el servidor. Póngale usuario y contraseña, limite quién puede, o escuche en 127.0.0.1.</source>
        <translation>Danger: a proxy open to the network and without a password lets anyone browse as if they were the server. Give it a user and password, limit who may use it, or listen on 127.0.0.1.</translation>
    </message>
    <message>
        <source>Atención: escucha en la red y cualquiera que llegue a esta computadora puede usar el túnel para entrar a %1:%2 del servidor. Limite quién puede, o escuche en 127.0.0.1.</source>
        <translation>Warning: it listens on the network and anyone who reaches this computer can use the tunnel to get into %1:%2 of the server. Limit who may use it, or listen on 127.0.0.1.</translation>
    </message>
    <message>
        <source>Falta el destino.</source>
        <translation>The target is missing.</translation>
    </message>
    <message>
        <source>Falta el puerto de destino.</source>
        <translation>The target port is missing.</translation>
    </message>
    <message>
        <source>Un túnel local necesita un puerto fijo en esta computadora, para que los programas sepan dónde está.</source>
        <translation>A local tunnel needs a fixed port on this computer, so that programs know where it is.</translation>
    </message>
    <message>
        <source>No se entiende la lista de direcciones permitidas: %1</source>
        <translation>The list of allowed addresses cannot be understood: %1</translation>
    </message>
    <message>
        <source>El proxy tiene usuario pero no contraseña.</source>
        <translation>The proxy has a user but no password.</translation>
    </message>
    <message>
        <source>Tiene que admitir al menos una conexión.</source>
        <translation>It must admit at least one connection.</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V</source>
        <translation>Ctrl+Shift+V</translation>
    </message>
    <message>
        <source>Seleccionar todo</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Borrar el historial</source>
        <translation>Clear the history</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>No se sabe de dónde vino «%1»: no tiene su registro en la papelera.</source>
        <translation>Where “%1” came from is unknown: it has no record in the trash.</translation>
    </message>
    <message>
        <source>No se restauró «%1»: en su lugar original ya hay algo con ese nombre (%2).</source>
        <translation>“%1” was not restored: something with that name is already in its original place (%2).</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta %1 para restaurar «%2».</source>
        <translation>Could not create the folder %1 to restore “%2”.</translation>
    </message>
    <message>
        <source>No se restauró «%1»: ya hay algo con ese nombre (%2).</source>
        <translation>“%1” was not restored: something with that name already exists (%2).</translation>
    </message>
    <message>
        <source>No se pudo restaurar «%1».</source>
        <translation>Could not restore “%1”.</translation>
    </message>
</context>
<context>
    <name>TrashDialog</name>
    <message>
        <source>Papelera</source>
        <translation>Trash</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Carpeta original</source>
        <translation>Original folder</translation>
    </message>
    <message>
        <source>Fecha de borrado</source>
        <translation>Date deleted</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Restaurar</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Mostrar en su carpeta</source>
        <translation>Show in its folder</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Delete permanently</translation>
    </message>
    <message>
        <source>Vaciar papelera</source>
        <translation>Empty trash</translation>
    </message>
    <message>
        <source>Leyendo la papelera…</source>
        <translation>Reading the trash…</translation>
    </message>
    <message>
        <source>(desconocida)</source>
        <translation>(unknown)</translation>
    </message>
    <message>
        <source>Carpeta</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>La papelera está vacía.</source>
        <translation>The trash is empty.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln elemento(s) en la papelera</source>
        <translation>
            <numerusform>%Ln item in the trash</numerusform>
            <numerusform>%Ln items in the trash</numerusform>
        </translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente «%1»?</source>
        <translation>Delete “%1” permanently?</translation>
    </message>
    <message numerus="yes">
        <source>¿Eliminar definitivamente %Ln elemento(s)?</source>
        <translation>
            <numerusform>Delete %Ln item permanently?</numerusform>
            <numerusform>Delete %Ln items permanently?</numerusform>
        </translation>
    </message>
    <message>
        <source>Esta acción no se puede deshacer.</source>
        <translation>This cannot be undone.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message numerus="yes">
        <source>¿Vaciar la papelera? Se eliminarán definitivamente %Ln elemento(s).</source>
        <translation>
            <numerusform>Empty the trash? %Ln item will be deleted permanently.</numerusform>
            <numerusform>Empty the trash? %Ln items will be deleted permanently.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln elemento(s)</source>
        <translation>
            <numerusform>%Ln item</numerusform>
            <numerusform>%Ln items</numerusform>
        </translation>
    </message>
    <message>
        <source>La aplicación donde soltó %1 no lo aceptó: no es un tipo de archivo compatible con ella.</source>
        <translation>The application where you dropped %1 did not accept it: it is not a file type it supports.</translation>
    </message>
    <message>
        <source>«%1» no está en la papelera.</source>
        <translation>“%1” is not in the trash.</translation>
    </message>
    <message>
        <source>No se pudo enviar «%1» a la papelera; no se reemplazó.</source>
        <translation>Could not move “%1” to the trash; it was not replaced.</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Ya existe «%1» en esta carpeta.</source>
        <translation>“%1” already exists in this folder.</translation>
    </message>
    <message>
        <source>«Reemplazar» envía lo que hay ahí a la papelera.</source>
        <translation>“Replace” moves what is there to the trash.</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Mantener ambos</source>
        <translation>Keep both</translation>
    </message>
    <message>
        <source>Renombrar…</source>
        <translation>Rename…</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Nombre nuevo para «%1»:</source>
        <translation>New name for “%1”:</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>The name “%1” is not valid.</translation>
    </message>
</context>
<context>
    <name>UndoManager</name>
    <message>
        <source>Crear directorio</source>
        <translation>Create folder</translation>
    </message>
    <message>
        <source>Crear archivo</source>
        <translation>Create file</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Rename</translation>
    </message>
    <message numerus="yes">
        <source>Renombrar %Ln archivo(s)</source>
        <translation>
            <numerusform>Rename %Ln file</numerusform>
            <numerusform>Rename %Ln files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Eliminar %Ln archivo(s)</source>
        <translation>
            <numerusform>Delete %Ln file</numerusform>
            <numerusform>Delete %Ln files</numerusform>
        </translation>
    </message>
    <message>
        <source>Extraer</source>
        <translation>Extract</translation>
    </message>
    <message numerus="yes">
        <source>Copiar %Ln archivo(s)</source>
        <translation>
            <numerusform>Copy %Ln file</numerusform>
            <numerusform>Copy %Ln files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Mover %Ln archivo(s)</source>
        <translation>
            <numerusform>Move %Ln file</numerusform>
            <numerusform>Move %Ln files</numerusform>
        </translation>
    </message>
</context>
</TS>
