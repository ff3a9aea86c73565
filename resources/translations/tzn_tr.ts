<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="es">
<context>
    <name>AppChooserDialog</name>
    <message>
        <source>Escoger aplicación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escoger una aplicación para empezar un documento nuevo en «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escoger una aplicación para abrir «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Escoger una aplicación para abrir %Ln archivo(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Definir como aplicación predeterminada para abrir archivos %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buscar una aplicación…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar todas las aplicaciones instaladas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escoger otra…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo abrir con «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo dejar «%1» como aplicación predeterminada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» no es un programa.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <source>El archivo está incompleto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Los datos comprimidos están dañados.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No es un archivo comprimido que este programa sepa abrir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No es un archivo TAR válido o está dañado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No es un archivo ZIP válido o está dañado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: la ruta sale de la carpeta de destino; no se extrajo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo escribir %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo escribir %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La carpeta de destino no existe: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: el contenido no coincide con su suma de control.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: los datos comprimidos están dañados.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: el archivo está incompleto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: está protegido con contraseña; no se extrajo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: usa un método de compresión que este programa no maneja.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: la entrada está dañada.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AskpassDialog</name>
    <message>
        <source>Ombrelune Tessarine — autenticación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se necesitan privilegios de administrador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar u ocultar la contraseña</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contraseña:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchRename</name>
    <message>
        <source>%1 no pudo volver a su nombre y quedó con el nombre temporal oculto %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 no pudo volver a su nombre y quedó como %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo renombrar %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo renombrar %1 a %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expresión regular inválida: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sin cambios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre vacío</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre inválido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre repetido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ya existe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchRenameDialog</name>
    <message>
        <source>Renombrado por lotes (%1 archivos)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{name} nombre, {ext} extensión, {#} número, {date} fecha YYYYMMDD
Si el archivo no tiene extensión, «.{ext}» se omite.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patrón:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{name} nombre, {ext} extensión, {date} fecha AAAAMMDD, # la cuenta — tantas posiciones como almohadillas: ## da 02, aa o 2a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buscar:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reemplazar:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usar regex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inicio:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Su forma decide la clase de serie: «1» o «02» cuenta con números, «a» con letras, «2a» mezclando las dos. La cuenta avanza sola: 09 sigue en 10, z en aa, 2z en 3a.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paso:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relleno #:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuar la serie del nombre cuando se repite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Si el patrón le da el mismo nombre a varios archivos, el primero queda como usted lo escribió y los demás siguen la cuenta con la que ese nombre termina: «prueba 2a» sigue en 2b, 2c, 2d, e «informe-07» en 08, 09. Si el nombre no termina en una cuenta, se le agrega una. Los nombres escritos a mano no se tocan, y la serie saltea los nombres que ya estén ocupados.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuevo nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puede editar cualquier nombre a mano en la columna «Nuevo nombre». Vaciar la celda devuelve ese archivo al patrón.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln conflicto(s): corrija el patrón para poder aplicar.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Se renombrarán %Ln archivo(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No hay cambios que aplicar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se renombró ningún archivo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No todos los archivos pudieron volver a su nombre anterior; abajo se indica dónde quedó cada uno.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renombrado por lotes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClipboardManager</name>
    <message>
        <source>Portapapeles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El portapapeles cambió mientras se elegía el nombre. Vuelva a intentarlo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClipboardSaveDialog</name>
    <message>
        <source>Guardar portapapeles como archivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>portapapeles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formato / Extensión:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sin extensión (respetar formato internamente)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo guardar el archivo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Compress::Job</name>
    <message>
        <source>No se encontró 7-Zip, con el que el programa crea los archivos comprimidos. Vuelva a instalar el programa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay nada que comprimir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formato de compresión desconocido: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo ejecutar 7-Zip (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7-Zip terminó con el código %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo reemplazar %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo guardar %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo crear el archivo comprimido.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectionDialog</name>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conexiones FTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conexiones guardadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✚ Nueva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limpiar formulario para nueva conexión</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✖ Eliminar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar conexión seleccionada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parámetros de conexión</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ej: Mi servidor FTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocolo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puerto:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usuario:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar/ocultar contraseña</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contraseña:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruta remota:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar contraseña</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>💾 Guardar en lista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guarda los datos del formulario en la lista de conexiones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardada (cifrada)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El host no puede estar vacío.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El usuario no puede estar vacío.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contraseña</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo descifrar la contraseña guardada. Escríbala de nuevo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP sin cifrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP envía el usuario, la contraseña y los archivos sin cifrar: quien pueda ver la red entre este equipo y %1 puede leerlos.

¿Conectar de todos modos?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contraseña requerida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ingrese la contraseña para conectarse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conexión &quot;%1&quot; guardada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Eliminar la conexión &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contraseñas sin cifrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hay contraseñas FTP guardadas sin cifrar en el archivo de configuración.
¿Cifrarlas ahora con una contraseña maestra?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cifrar ahora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrarlas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Más tarde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudieron cifrar las contraseñas.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectionLog</name>
    <message>
        <source>Nuevo intento de conexión: %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desconectado por el usuario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se cortó la conexión: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conectando…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conectado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conexión cerrada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conexión cortada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo conectar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectionLogWindow</name>
    <message>
        <source>Eventos de la conexión</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Desea guardar la información del intento de conexión?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No guardar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar los eventos de la conexión</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registro (*.log);;Texto (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo guardar: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateGroupIconView</name>
    <message>
        <source>Hoy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ayer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carpeta vacía</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DefaultHandlers</name>
    <message>
        <source>No se pudo abrir el registro del usuario.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo devolver todo lo anterior.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abrir con Tessarine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buscar con Tessarine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestor de archivos de hasta cuatro paneles, con FTP y SFTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo cambiar la aplicación predeterminada del escritorio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo escribir en el registro del usuario.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perfil %1: no se pudo devolver «%2».</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DefaultOpener</name>
    <message>
        <source>no existe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no hay ningún programa para este tipo de archivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el programa no pudo abrirlo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 terminó con el código %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no se encontró %1 (paquete xdg-utils)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 se interrumpió</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiskUsage</name>
    <message>
        <source>%1
%2 ocupado en disco (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ocupado en disco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
ocupado en disco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permiso denegado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carpetas que no se pudieron leer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lo que hay en estas carpetas no está sumado. El programa no pide permisos de administrador para leerlas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carpeta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 elemento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 elementos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hoy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ayer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 días</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 mes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 meses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 año</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 años</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hay carpetas adentro que no se pudieron leer: puede ocupar más</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocupado en disco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contenido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiskUsage::DiskUsageWindow</name>
    <message>
        <source>Espacio en disco — %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volver a contar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se mide el espacio OCUPADO EN DISCO, no el tamaño de los archivos. El disco guarda cada archivo en bloques enteros (por lo general de 4 KiB), así que uno de pocos bytes ocupa un bloque completo; en btrfs o NTFS, un archivo comprimido ocupa menos que su tamaño, y un archivo disperso no ocupa lugar por sus partes vacías.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gráfico de anillos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gráfico de árbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analizando %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analizando %1…
%2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocupado en disco: %1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Una carpeta no se pudo leer: lo que hay en ella no está sumado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 carpetas no se pudieron leer: lo que hay en ellas no está sumado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abrir carpeta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiskUsage::Pie3D</name>
    <message>
        <source>Clic para ver qué ocupa el lugar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiskUsage::UsageBar</name>
    <message>
        <source>Ocupado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Libre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 — %3%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocConverter</name>
    <message>
        <source>Hoja1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diapositiva %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocReader</name>
    <message>
        <source>Diapositiva %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ElevatedRunner</name>
    <message>
        <source>No se encontró pkexec ni sudo: este sistema no ofrece forma de elevar privilegios.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se completó la autenticación como root.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay ningún comando que ejecutar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se encontró el programa «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo preparar el diálogo de contraseña para sudo. Instale pkexec o un asistente gráfico como ssh-askpass.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El comando se interrumpió.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo ejecutar «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El comando terminó con el código %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo preparar el diálogo de contraseña.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo escribir %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExtractUi</name>
    <message>
        <source>Extraer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se canceló la extracción. Lo extraído hasta ese momento quedó en la carpeta; Edición → Deshacer lo manda a la papelera.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>En la carpeta ya existe(n) %Ln elemento(s) con el mismo nombre:</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>  … y %1 más</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extraer en una subcarpeta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mantener ambos</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileOps</name>
    <message>
        <source>No se pudo leer %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo crear %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo copiar %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo copiar el enlace %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sin permiso de lectura: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se omitió %1: no es un archivo común</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo eliminar %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se conservó %1: cambió después de copiarse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo restaurar %1 desde la papelera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ya existe %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 se copió a %2, pero el original no pudo eliminarse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo reemplazar %1: no se pudo enviar a la papelera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudieron cambiar los permisos de %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  … y %1 más</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un disco o un volumen montado no se puede eliminar ni mover:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Ya existe(n) %Ln elemento(s) con el mismo nombre en el destino:</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>«Reemplazar» envía los existentes a la papelera.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mantener ambos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La carpeta destino no existe: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No existe: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede copiar ni mover la carpeta «%1» dentro de sí misma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparando…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» ya existe.
¿Reemplazarlo? El archivo actual se enviará a la papelera.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo enviar «%1» a la papelera; no se reemplazó.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>No se pudo enviar a la papelera %Ln elemento(s):</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>¿Eliminarlos definitivamente? Esta acción no se puede deshacer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente «%1»?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>¿Eliminar definitivamente %Ln elemento(s)?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No pasa por la papelera: esta acción no se puede deshacer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>¿Abrir %Ln elementos a la vez?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… y %Ln error(es) más</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>La operación terminó con errores:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trabajando…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crear directorio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre de carpeta no válido: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se eliminó la carpeta %1: ya no está vacía</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deshacer: crear directorio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deshacer: crear archivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo enviar a la papelera: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo recuperar de la papelera: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deshacer: eliminar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deshacer: renombrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rehacer: mover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rehacer: copiar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deshacer: mover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deshacer: copiar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ya existe un elemento con ese nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo renombrar «%1» a «%2»: %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilePanel</name>
    <message>
        <source>Cortar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nueva pestaña (Ctrl+T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruta…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar/ocultar árbol de directorios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deshacer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rehacer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detalles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Íconos por fecha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deshacer: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rehacer: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No existe la carpeta «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(vacío)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carpeta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Enviar a la papelera «%1»?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>¿Enviar a la papelera %Ln elemento(s)?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Enviar a la papelera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sí</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>¿Eliminar definitivamente %Ln elemento(s)?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No pasa por la papelera: esta acción no se puede deshacer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eliminar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>renombrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abrir en nueva pestaña</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agregar a Accesos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abrir con</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copiar nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Renombrar %Ln elementos…</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Convertir formato…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extraer aquí</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extraer en «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extraer cada uno en su carpeta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comprimir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enviar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Por correo electrónico…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay métodos disponibles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abrir terminal aquí</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abrir terminal como administrador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crear nuevo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carpeta…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivo de texto…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivo vacío…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desde una plantilla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pegar archivos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar portapapeles como…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vista previa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Propiedades de esta carpeta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analizar espacio…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver archivos ocultos en este panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descargar…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copiar ruta remota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subir archivos aquí…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subir una carpeta…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listando %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>archivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre del archivo resultante:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ya existe «%1». ¿Reemplazarlo?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comprimiendo %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>comprimir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listo: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo crear el archivo comprimido:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>crear la carpeta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuevo archivo de texto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nuevo.txt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuevo archivo vacío</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>crear el archivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» ya existe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo crear «%1»: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convertir a %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre del archivo destino:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversión</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El archivo destino es el mismo que el original.
Elija otro nombre para no perder el original.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La carpeta «%1» no existe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» no es un nombre válido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln elemento(s) — %1 sel., %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Sin aplicaciones disponibles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otra aplicación…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aplicación por defecto (xdg-open)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se encontró ningún emulador de terminal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Con otra aplicación…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subiendo… %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error SFTP: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error FTP: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conectando con %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servidor SSH desconocido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es la primera vez que se conecta a %1, así que no se puede confirmar que sea el servidor correcto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Huella de la clave %1:
%2

Compárela con la del servidor (allí: ssh-keygen -lf /etc/ssh/ssh_host_%3_key.pub). ¿Confiar en este servidor y recordar su clave?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frase de paso de la clave %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La frase de paso no era correcta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clave SSH protegida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directorio</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln ítem(s) — %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Error al descargar: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nombre no válido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descargando %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» es un programa o un lanzador: se abre como texto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» es un programa o un lanzador y no hay un editor de texto para abrirlo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar archivo remoto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descarga completa: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ya existen en el servidor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estos archivos ya están en el servidor:
%1

¿Reemplazarlos?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Omitirlos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subiendo…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subir archivos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subiendo %1 (%2 de %3)…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudieron subir:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Subida completa: %Ln archivo(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Nuevo nombre:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error al renombrar: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subir a %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» no es un nombre de archivo válido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» es la plantilla misma: elija otro nombre.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creando «%1»…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo crear %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠  Modo ROOT activo  —  los cambios afectan al sistema  ⚠</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desactivar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ejecutando como root: %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listo (root): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelado: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falló (root): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modo root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo %1 como root:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El modo root no está disponible desde este panel.
Use &apos;Abrir terminal como administrador&apos; para operaciones elevadas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo abrir «%1»: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>… y %Ln carpeta(s) más</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FtpBackend</name>
    <message>
        <source>Buscando la dirección de %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abriendo la conexión TCP…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conectando con %1:%2…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conexión cerrada por el servidor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conexión establecida con %1:%2; se espera la bienvenida del servidor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El servidor envió una respuesta demasiado larga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error de conexión TCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiempo de espera agotado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El usuario o la contraseña contienen saltos de línea o caracteres nulos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bienvenida inesperada: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error de usuario (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acceso denegado (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El servidor no acepta el modo binario (TYPE I): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se entendió la respuesta a EPSV: se usa PASV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El servidor no admite EPSV: se usa PASV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error PASV (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error PASV para subida (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error PASV para descarga (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Respuesta PASV inválida: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error MKD (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error al eliminar (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error RNFR (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error RNTO (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sesión iniciada como %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El servidor cerró la conexión por inactividad (%1): se vuelve a conectar al usarla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El servidor había cerrado la conexión: se vuelve a conectar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay conexión con el servidor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La ruta contiene saltos de línea o caracteres nulos: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede escribir: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede leer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conexión de datos con %1:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error de transferencia (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo listar (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error STOR (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error RETR (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El listado de %1 es demasiado grande</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo poner el archivo subido en su sitio (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El original quedó como %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listado de %1 recibido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La subida de %1 se interrumpió: el original quedó como %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La subida de %1 se interrumpió: su archivo parcial %2 quedó en el servidor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se borró el archivo parcial %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo borrar el archivo parcial %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Ayuda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se encontró nada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln tema(s) encontrado(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Ayuda — Ombrelune Tessarine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contenido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Índice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escriba para ir al término…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palabras o «frase entre comillas»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buscar en todo el manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LayoutConfig</name>
    <message>
        <source>Un panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dos paneles (horizontal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dos paneles (vertical)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tres paneles (derecha)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tres paneles (izquierda)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tres paneles (arriba)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tres paneles (abajo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cuatro paneles (horizontal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cuatro paneles (vertical)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cuatro paneles (grilla)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cuatro paneles (ancho arriba)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cuatro paneles (ancho abajo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cuatro paneles (ancho izquierda)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cuatro paneles (ancho derecha)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tres paneles (horizontal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tres paneles (vertical)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cuatro paneles (dos columnas y derecha partida)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cuatro paneles (izquierda partida y dos columnas)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cuatro paneles (arriba partido y dos filas)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cuatro paneles (dos filas y abajo partido)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LayoutPickerWidget</name>
    <message>
        <source>1 panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 paneles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 paneles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 paneles</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LocalBackend</name>
    <message>
        <source>Directorio no encontrado: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Ombrelune Tessarine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esa conexión SSH ya está cerrada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copiar a…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mover a…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enviar a la papelera</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>¿Enviar a la papelera %Ln elemento(s)?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Sí</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» no es un nombre de carpeta válido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Principal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paneles ▾</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distribución de paneles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edición</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Herramientas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preferencias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;yuda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rehacer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Enviar a la papelera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar de&amp;finitivamente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;nombrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nueva car&amp;peta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccionar &amp;todo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Invertir selección</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Detalles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Íconos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Íconos por &amp;fecha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vista previa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Buscar…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renombrado por &amp;lotes…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Conectar FTP…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eventos de la conexión FTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servidores &amp;SSH…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pegar como archivo…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Con&amp;vertir archivos…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analizar espacio en &amp;disco…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar archivos &amp;ocultos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modo &amp;nocturno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preferencias…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ayuda…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Árbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vista previa — Ombrelune Tessarine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conexión remota FTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servidores SSH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acerca de Ombrelune Tessarine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Ombrelune Tessarine&lt;/b&gt; v%1&lt;br&gt;Administrador de archivos multi-panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La carpeta original ya no existe; se muestra %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operaciones en curso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hay copias o movimientos de archivos en curso.
Si los cancela, lo ya copiado queda en el destino.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esperar y salir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelarlas y salir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No salir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convertir archivos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hay conversiones en curso.
¿Salir cuando terminen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esperando que terminen las operaciones de archivos…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esperando que terminen las conversiones…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renombrado por lotes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione al menos un archivo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portapapeles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El portapapeles no contiene contenido guardable como archivo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No existe: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ejecutar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Ejecutar «%1»?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convertir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione archivos a convertir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formato no soportado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formato de salida:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directorio de salida</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln archivo(s) de destino ya existen en la carpeta de salida.
«Reemplazar» los envía a la papelera.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo enviar a la papelera: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Se omitieron %Ln archivo(s) porque ya están en formato %1 en esa carpeta.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Convirtiendo %Ln archivo(s)…</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No se pudo convertir: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convertidos: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conexión remota FTP/SFTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remoto: %1@%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestor de archivos predeterminado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Quiere que Tessarine sea su gestor de archivos predeterminado?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Las carpetas y las direcciones FTP, SFTP y SSH se abrirán con Tessarine. Puede cambiarlo cuando quiera en Preferencias, en la pestaña «Predeterminados».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No volver a preguntar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo completar el cambio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessarine es ahora su gestor de archivos predeterminado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows no deja que un programa cambie por su cuenta quién abre las direcciones %1: eso sólo lo puede elegir usted, en la Configuración de Windows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Al cerrar este aviso se abre esa página: elija Tessarine en cada una.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo abrir «%1»: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abrir en ventana aparte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Conectar con %1 por SSH?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Árbol de di&amp;rectorios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acerca &amp;de…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MasterPassword</name>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contraseña maestra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ingrese la contraseña maestra para usar las contraseñas FTP guardadas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desbloquear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La olvidé…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Olvidé la contraseña maestra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se borrarán todas las contraseñas guardadas de FTP y SSH (las conexiones y los servidores se conservan) y podrá crear una nueva contraseña maestra.

¿Continuar?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrar y empezar de nuevo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contraseña maestra incorrecta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crear contraseña maestra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Las contraseñas FTP se guardan cifradas con una contraseña maestra.
Se le pedirá una vez por sesión, solo cuando haga falta.

Si la olvida, las contraseñas guardadas no se pueden recuperar
(las conexiones se conservan).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contraseña maestra:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repetir:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La contraseña maestra debe tener al menos %1 caracteres.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Las contraseñas no coinciden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo crear la contraseña maestra.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewDocuments</name>
    <message>
        <source>Documento de texto (.odt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documento de Word (.docx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documento de Word 97-2003 (.doc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texto enriquecido (.rtf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hoja de cálculo (.ods)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hoja de Excel (.xlsx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hoja de Excel 97-2003 (.xls)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presentación (.odp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presentación de PowerPoint (.pptx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presentación de PowerPoint 97-2003 (.ppt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dibujo vectorial (.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imagen (.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documento nuevo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo crear %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LibreOffice no pudo crear %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PermissionsDialog</name>
    <message>
        <source>Permisos: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permisos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escribir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ejecutar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Propietario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Octal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aplicar también a todo su contenido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Las carpetas internas conservan el permiso de acceso donde tengan lectura.
Los archivos solo quedan ejecutables si ya lo eran. Los enlaces simbólicos no se siguen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlacesSidebar</name>
    <message>
        <source>Accesos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recientes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivos y carpetas usados recientemente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Papelera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lo que se envió a la papelera: restaurarlo o eliminarlo definitivamente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escritorio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descargas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Música</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imágenes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agregar a Accesos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre del lugar:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servidores SSH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conectar a %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dispositivos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — subvolumen btrfs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (no montado)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No montado — %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No montado — %1, %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agregar «%1» a Accesos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitar de Accesos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desmontar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expulsar disco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Montar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actualizar dispositivos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo desmontar «%1»:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expulsar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo expulsar «%1»:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo montar «%1»:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrefsDialog</name>
    <message>
        <source>Abrir carpetas y unidades (gestor de archivos)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buscar archivos en carpetas y unidades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direcciones FTP (ftp://)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direcciones SFTP (sftp://)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conexiones SSH (ssh://)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferencias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modo nocturno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar archivos ocultos (Ctrl+H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idioma de la interfaz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modo de vista inicial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detalles (lista con columnas)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista compacta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Íconos agrupados por fecha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamaño de íconos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratón</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abrir archivos y carpetas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Con doble clic  (recomendado)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Con un solo clic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;i&gt;El clic simple abre el archivo o carpeta de inmediato.
El doble clic permite seleccionar sin abrir.&lt;/i&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predeterminados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usar Tessarine como programa predeterminado para</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carpetas que piden otros programas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En una pestaña nueva de la ventana abierta (recomendado)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En una ventana nueva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Al abrir, preguntar si Tessarine no es el gestor de archivos predeterminado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ahora: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo completar el cambio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows no deja que un programa cambie por su cuenta quién abre las direcciones %1: eso sólo lo puede elegir usted, en la Configuración de Windows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Al cerrar este aviso se abre esa página: elija Tessarine en cada una.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Vista previa — Ombrelune Tessarine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(ningún archivo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vista previa — %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reducir (Ctrl+−)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajustar (Ctrl+0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ampliar (Ctrl++)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copiar al portapapeles (Ctrl+Shift+C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anterior (Shift+Enter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siguiente (Enter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buscar en el documento… (Ctrl+F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione un archivo para verlo aquí</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo: %1

Sin vista previa para este formato.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cargando vista previa…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo decodificar la imagen.
(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cargando PDF…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El PDF está protegido con contraseña.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El PDF usa un cifrado que no se puede abrir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El PDF no tiene páginas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El archivo no es un PDF válido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo leer el texto de este PDF.
(Puede ser un documento escaneado o usar una codificación especial.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo abrir el archivo PDF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — primeras %2 de %3 páginas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivo de Visio binario (.vsd).
Vista previa no disponible para el formato binario heredado.
Guarde como .vsdx para obtener vista previa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo abrir el archivo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo leer el documento DOCX.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo leer el documento ODF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El documento DOCX no contiene texto extraíble.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El documento ODF no contiene texto extraíble.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo abrir el archivo RTF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El archivo RTF no contiene texto extraíble.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo extraer contenido del archivo XLSX.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo leer el archivo PPTX.
(El archivo puede estar dañado o no es un PPTX válido.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivo PPTX sin diapositivas legibles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — primeras %2 de %3 diapositivas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivo VSDX sin páginas legibles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El archivo VSDX no contiene texto extraíble.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El formato .xls binario heredado no tiene vista previa nativa.
Guarde el archivo como .xlsx para obtener vista previa.

O instale catdoc:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El formato .ppt binario heredado no tiene vista previa visual.
Convierta a .pptx para obtener vista previa completa.

O instale catdoc:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El formato .doc binario heredado no tiene vista previa nativa.
Guarde el documento como .docx para obtener vista previa.

O instale catdoc:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre:     %1
Tipo:       %2 (%3)
Tamaño:     %4
Modificado: %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El archivo ZIP está vacío o no se pudo leer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivo: %1
Tamaño: %2
Tipo: %3

(La lista de contenidos de este formato
no está disponible sin herramientas del sistema.)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>%1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Propiedades — %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analizar espacio…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruta:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disco o volumen montado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carpeta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contando…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamaño:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En disco:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contenido:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creado:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modificado:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Último acceso:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sistema de archivos:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacidad:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocupado:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Libre:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lugar que el sistema de archivos se guarda para sí: no está ocupado por archivos ni disponible para el usuario.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservado:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lo que ocupan en el disco los archivos que hay acá, sumados uno por uno. Puede diferir de «Ocupado»: el sistema de archivos guarda además sus propios datos, y en btrfs los subvolúmenes y las instantáneas comparten el mismo disco.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contado archivo por archivo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clic en la torta o en la barra para ver qué ocupa el lugar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>subvolumen %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocupado y libre son de todo el disco, que este subvolumen comparte con %1. Lo contado es sólo lo de acá.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contando… %1 hasta ahora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 elementos hasta ahora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo leer: falta permiso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 archivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 archivos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 carpeta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 carpetas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Una carpeta no se pudo leer: lo que hay en ella no está sumado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 carpetas no se pudieron leer: lo que hay en ellas no está sumado.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Gráfico vectorial SVG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imagen raster%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texto enriquecido (RTF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texto HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabla / hoja de cálculo (TSV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabla / hoja de cálculo (CSV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Código fuente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texto plano (%1 caracteres)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de archivos copiados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datos binarios (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QUndoStack</name>
    <message>
        <source>Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoteBackend</name>
    <message>
        <source>Cancelado</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Se omitieron %Ln entrada(s) con nombres no válidos (con «/» o un carácter nulo)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 en %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoteChain</name>
    <message>
        <source>La conexión de origen ya está cerrada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La conexión de destino ya está cerrada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta temporal %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: nombre no válido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay espacio suficiente en %1: hacen falta %2 y hay %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: queda fuera de la carpeta de destino</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no hay un nombre libre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparando la copia…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copiando %1 (%2 de %3)…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudieron copiar:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RenameDialog</name>
    <message>
        <source>Renombrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuevo nombre:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le está quitando la extensión «%1». El sistema puede dejar de saber con qué programa abrirlo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le está agregando la extensión «%1», y el archivo no cambia de contenido por eso.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Está cambiando la extensión de «%1» a «%2». El contenido del archivo no cambia, y puede dejar de abrirse con el programa que le corresponde.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>La carpeta de búsqueda no existe: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expresión regular inválida en el nombre: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expresión regular inválida en el contenido: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expresión regular inválida en los metadatos: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de extensiones inválida: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El tamaño mínimo es mayor que el máximo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La fecha inicial es posterior a la final.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Buscar archivos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Criterios de búsqueda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre (comodines):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extensiones:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contenido:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metadatos:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directorio:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamaño:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modificado:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Una o varias extensiones separadas por comas, con comodines si hace falta. Se suman al filtro del nombre.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texto dentro del archivo...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autor, título, cámara, artista...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Busca en lo que el archivo dice de sí mismo: autor y título de documentos y PDF, cámara y fecha de las fotos, artista y álbum de la música. No distingue mayúsculas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sin límite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buscar en subcarpetas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incluir archivos ocultos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incluir carpetas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>También muestra las carpetas cuyo nombre coincida. No se aplica al buscar por contenido, tamaño, extensión o metadatos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usar expresión regular (nombre, contenido y metadatos)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detener</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El tamaño debe ser un número entero de bytes: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buscando...</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Buscando... %Ln encontrado(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>La búsqueda falló tras %Ln resultado(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Detenido: %Ln resultado(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s) encontrado(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No se pudieron leer %Ln carpeta(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Seleccionar directorio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abrir con</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copiar nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enviar a la papelera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Renombrar %Ln elementos…</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Enviar a la papelera «%1»?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>¿Enviar a la papelera %Ln elemento(s)?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Sí</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ya existe «%1» en esa carpeta. Elija otro nombre.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SftpBackend</name>
    <message>
        <source>no existe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>permiso denegado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ya existe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no hay espacio en el servidor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la carpeta no está vacía</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no es una carpeta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el servidor rechazó la operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo listar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede escribir: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo abrir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error al descargar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede leer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo reemplazar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>es una carpeta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo crear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error al subir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo renombrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo eliminar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lo subido quedó en %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El archivo anterior quedó en %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SizeFormat</name>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GiB = %1 bytes (base 1024) · GB = %2 bytes (base 1000)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SshFileCommands</name>
    <message numerus="yes">
        <source>Copiado: %Ln elemento(s). Péguelo en un panel local para bajarlo.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln elementos</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>¿Eliminar %1 del servidor? Las carpetas se borran con todo su contenido. No hay papelera: no se puede deshacer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuevo nombre:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El nombre no puede tener «/».</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SshOpenedFiles</name>
    <message>
        <source>El servidor dio un nombre que no se puede usar: «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo preparar una carpeta privada para la copia de %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bajando %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bajado: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se guardaron cambios en «%1». ¿Subirlos al servidor?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subiendo %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subido: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SshPanel</name>
    <message>
        <source>Conectando a %1@%2%3…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desconectado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conectado a %1@%2%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — puede reconectar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servidor SSH desconocido: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es la primera vez que se conecta a %1, así que no se puede confirmar que sea el servidor correcto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Huella de la clave %1:
%2

Compárela con la del servidor (allí: ssh-keygen -lf /etc/ssh/ssh_host_%3_key.pub). ¿Confiar en este servidor y recordar su clave?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frase de paso — %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La frase de paso no abre la clave %1. Escríbala de nuevo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La clave %1 está protegida. Escriba su frase de paso:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Los servidores intermedios forman un círculo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El servidor intermedio que se eligió para %1 ya no existe. Elija otro en Servidores SSH.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Demasiados servidores intermedios en cadena.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> vía %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconectar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desconectar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eventos de la conexión</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carpeta de arriba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subir archivos…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descargar en…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Túneles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruta en el servidor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permisos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listando %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SFTP: listado de %1 recibido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SFTP: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enlace</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 — %Ln elemento(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Carpeta personal (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raíz (/)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El nombre no puede tener «/».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abrir carpeta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vista previa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copiar la ruta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subir carpeta…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abrir la terminal aquí</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local %1:%2 → %3:%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remoto %1:%2 (servidor) → %3:%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy SOCKS %1:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>abierto, %Ln conexión(es)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>no se pudo abrir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estado de los túneles…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Túnel «%1»: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Túneles — %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Túnel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechazadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enviado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recibido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abierto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cerrado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La consola terminó. Pulse Intro para abrir otra.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Pulse Intro para abrir otra consola.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descargar en</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subir archivos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subir carpeta</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SshServerDialog</name>
    <message>
        <source>Servidores SSH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo descifrar la contraseña del proxy «%1». Escríbala de nuevo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ej.: Mi VPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ej.: servidor.example.com o 192.0.2.10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servidor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puerto:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ej.: root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usuario:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La carpeta que se muestra al entrar; ~ es la carpeta personal en el servidor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carpeta inicial:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrar primero a otro servidor guardado y llegar a éste a través de él (como ssh -J), por ejemplo cuando éste no se ve desde internet. La clave de éste se verifica igual que en una conexión directa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pasar por:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abrir la terminal al conectar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conexión</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automática: agente SSH y claves de ~/.ssh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clave elegida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contraseña</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forma de entrar:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ej.: ~/.ssh/mi_clave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elegir el archivo de la clave privada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivo de clave:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frase de paso:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contraseña:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar la contraseña y la frase de paso, cifradas con la contraseña maestra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autenticación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Túneles que viajan cifrados por la conexión SSH: locales (un puerto de esta computadora llega a un servicio del servidor), remotos (al revés) y dinámicos (un proxy SOCKS que sale a internet desde el servidor).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escucha en</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destino</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Al conectar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agregar túnel…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editar…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitar túnel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Túneles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardada (cifrada)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Si hace falta, se pide al conectar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se prueban el agente SSH y las claves id_ed25519, id_ecdsa e id_rsa de ~/.ssh; si alguna está protegida, se pide su frase de paso. La contraseña es opcional, por si el servidor la acepta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La clave privada con la que entrar, de cualquier nombre. Si está protegida y la frase de paso no está guardada, se pide al conectar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muchos servidores no aceptan contraseña (por ejemplo, root sólo con clave).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elegir la clave privada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(nada: conexión directa)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(un servidor que ya no existe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remoto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy SOCKS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>libre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(lo que pida cada programa)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sí</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hay cambios sin guardar en «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descartar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falta el servidor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falta el usuario.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se encuentra el archivo de la clave: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Túnel %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dos túneles escuchan en el mismo puerto, %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servidor «%1» guardado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (copia)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Eliminar el servidor «%1»?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo descifrar la contraseña guardada. Escríbala de nuevo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo descifrar la frase de paso guardada. Escríbala de nuevo.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SshSession</name>
    <message>
        <source>Conexión cerrada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error de conexión SSH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se perdió la conexión: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el servidor cerró el canal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se perdió la conexión: el servidor no responde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abriendo el canal SFTP…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El servidor no ofrece SFTP: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canal SFTP abierto; carpeta personal: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negociando la conexión SSH…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falló la negociación SSH: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negociado con %1 (intercambio %2, cifrado %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clave del servidor: %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La clave del servidor es la conocida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autenticándose como %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acceso denegado: el servidor no aceptó ninguna clave ni la contraseña</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buscando la dirección de %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo resolver el servidor %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abriendo la conexión TCP con %1, puerto %2…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiempo de espera agotado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conexión TCP establecida con %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo llegar a %1:%2 por el servidor intermedio: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo conectar con %1:%2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El servidor no presentó una clave válida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¡La clave del servidor %1 cambió! Puede ser un intento de suplantación (ataque de intermediario). No se conectó. Si el cambio es legítimo, borre la línea de ese servidor en %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El servidor no pidió autenticación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El servidor acepta: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probando las claves del agente SSH…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autenticado con una clave del agente SSH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probando la clave %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autenticado con la clave %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El servidor no aceptó esa clave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La clave está protegida y ninguna frase de paso la abrió</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay contraseña para probar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probando la contraseña…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autenticado con la contraseña</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El servidor no aceptó la contraseña</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probando la contraseña por teclado interactivo…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autenticado por teclado interactivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conectando con %1@%2:%3…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conectado a %1@%2:%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servidor desconocido: se pide al usuario que confirme su clave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La clave %1 está protegida: se pide la frase de paso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El usuario aceptó la clave del servidor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conexión cancelada: no se aceptó la clave del servidor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se ingresó la frase de paso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conexión cancelada: falta la frase de paso de la clave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un servidor no puede ser su propio intermedio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo entrar al servidor intermedio %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(sin dirección)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no tiene un servidor configurado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se pasa por el servidor intermedio %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El servidor intermedio no abrió el camino: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El servidor no acepta la clave RSA %1 firmada con SHA-1 (ssh-rsa), la única firma RSA de este programa: use una clave Ed25519 o ECDSA, o permita ssh-rsa en ese servidor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acceso denegado: el servidor no acepta claves RSA firmadas con SHA-1 (ssh-rsa), la única firma RSA de este programa. Use una clave Ed25519 o ECDSA, o permita ssh-rsa en ese servidor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» del agente SSH</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SshShell</name>
    <message>
        <source>El servidor no abrió un canal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El servidor no dio una terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El servidor no abrió la consola</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SshTransfer</name>
    <message>
        <source>No se pudo crear la carpeta %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SshTransferQueue</name>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bajando a %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subiendo a %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ya existen en el destino:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saltear esos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transferencia cancelada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listo: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hubo errores:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrando…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SshTunnel</name>
    <message>
        <source>El túnel SOCKS de %1:%2 es un proxy abierto: sin usuario ni lista de clientes, cualquiera que llegue a ese puerto sale por el servidor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dirección inválida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo escuchar en %1:%2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El servidor no aceptó escuchar en %1:%2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se entiende la lista de direcciones permitidas: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El proxy tiene usuario pero no contraseña: escríbala de nuevo en Servidores SSH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El túnel de %1:%2 no se abre: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SshTunnelDialog</name>
    <message>
        <source>Túnel SSH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local: un puerto de esta computadora llega a un servicio del servidor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remoto: un puerto del servidor llega a un servicio de esta computadora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dinámico: un proxy SOCKS que sale a internet desde el servidor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ej.: MariaDB del servidor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripción:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>127.0.0.1: sólo esta misma computadora (lo más seguro). 0.0.0.0: cualquiera que llegue a ella por la red.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el que esté libre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>puerto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abrirlo al conectar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Más conexiones a la vez se rechazan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conexiones a la vez, como mucho:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ej.: 192.168.1.0/24, 10.0.0.7 — vacío: cualquiera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cuando el túnel escucha en la red, sólo estas direcciones o redes pueden usarlo. Esta misma computadora siempre puede.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permitir sólo desde:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vacío: sin usuario ni contraseña</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usuario del proxy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Una contraseña al azar, larga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contraseña del proxy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardada (cifrada)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Por ejemplo, para la base de datos que el servidor sólo escucha en sí mismo: escuchar en 127.0.0.1 puerto 3306, destino 127.0.0.1 puerto 3306. Después, los programas de esta computadora usan localhost:3306.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escuchar en esta computadora:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destino, visto desde el servidor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Por ejemplo, para mostrarle al servidor un programa que corre acá: el servidor escucha en 127.0.0.1 puerto 8080 y cada conexión llega a localhost:3000 de esta computadora.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escuchar en el servidor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destino, visto desde esta computadora:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure el navegador u otro programa con el proxy SOCKS 5 de esta computadora (127.0.0.1 y el puerto de acá): sus conexiones salen a internet desde el servidor, cifradas hasta él.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy en esta computadora:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atención: si el servidor lo permite (GatewayPorts), el puerto queda abierto a su red o a internet, y cualquiera llega por él a %1:%2 de esta computadora.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El proxy escucha en la red: la contraseña del proxy viaja sin cifrar dentro de su red local.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atención: el proxy escucha en la red sin contraseña; sólo lo limita la lista de direcciones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peligro: un proxy abierto a la red y sin contraseña deja que cualquiera navegue como si fuera el servidor. Póngale usuario y contraseña, limite quién puede, o escuche en 127.0.0.1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atención: escucha en la red y cualquiera que llegue a esta computadora puede usar el túnel para entrar a %1:%2 del servidor. Limite quién puede, o escuche en 127.0.0.1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falta el destino.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falta el puerto de destino.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un túnel local necesita un puerto fijo en esta computadora, para que los programas sepan dónde está.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se entiende la lista de direcciones permitidas: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El proxy tiene usuario pero no contraseña.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiene que admitir al menos una conexión.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Copiar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccionar todo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrar el historial</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>No se sabe de dónde vino «%1»: no tiene su registro en la papelera.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se restauró «%1»: en su lugar original ya hay algo con ese nombre (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta %1 para restaurar «%2».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se restauró «%1»: ya hay algo con ese nombre (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo restaurar «%1».</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrashDialog</name>
    <message>
        <source>Papelera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carpeta original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha de borrado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restaurar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar en su carpeta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vaciar papelera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leyendo la papelera…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(desconocida)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carpeta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La papelera está vacía.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln elemento(s) en la papelera</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente «%1»?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>¿Eliminar definitivamente %Ln elemento(s)?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Esta acción no se puede deshacer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>¿Vaciar la papelera? Se eliminarán definitivamente %Ln elemento(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln elemento(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>La aplicación donde soltó %1 no lo aceptó: no es un tipo de archivo compatible con ella.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» no está en la papelera.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo enviar «%1» a la papelera; no se reemplazó.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ya existe «%1» en esta carpeta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«Reemplazar» envía lo que hay ahí a la papelera.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mantener ambos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renombrar…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre nuevo para «%1»:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UndoManager</name>
    <message>
        <source>Crear directorio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crear archivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Renombrar %Ln archivo(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Eliminar %Ln archivo(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Extraer</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Copiar %Ln archivo(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Mover %Ln archivo(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
</TS>
