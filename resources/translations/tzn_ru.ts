<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="es">
<context>
    <name>AppChooserDialog</name>
    <message>
        <source>Escoger aplicación</source>
        <translation>Выбор приложения</translation>
    </message>
    <message>
        <source>Escoger una aplicación para empezar un documento nuevo en «%1»</source>
        <translation>Выберите приложение, чтобы создать новый документ в папке «%1»</translation>
    </message>
    <message>
        <source>Escoger una aplicación para abrir «%1»</source>
        <translation>Выберите приложение, чтобы открыть «%1»</translation>
    </message>
    <message numerus="yes">
        <source>Escoger una aplicación para abrir %Ln archivo(s)</source>
        <translation>
            <numerusform>Выберите приложение, чтобы открыть %Ln файл</numerusform>
            <numerusform>Выберите приложение, чтобы открыть %Ln файла</numerusform>
            <numerusform>Выберите приложение, чтобы открыть %Ln файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>Definir como aplicación predeterminada para abrir archivos %1</source>
        <translation>Использовать как приложение по умолчанию для файлов %1</translation>
    </message>
    <message>
        <source>Buscar una aplicación…</source>
        <translation>Найти приложение…</translation>
    </message>
    <message>
        <source>Mostrar todas las aplicaciones instaladas</source>
        <translation>Показать все установленные приложения</translation>
    </message>
    <message>
        <source>Escoger otra…</source>
        <translation>Выбрать другое…</translation>
    </message>
    <message>
        <source>No se pudo abrir con «%1».</source>
        <translation>Не удалось открыть с помощью «%1».</translation>
    </message>
    <message>
        <source>No se pudo dejar «%1» como aplicación predeterminada.</source>
        <translation>Не удалось сделать «%1» приложением по умолчанию.</translation>
    </message>
    <message>
        <source>«%1» no es un programa.</source>
        <translation>«%1» не является программой.</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <source>El archivo está incompleto.</source>
        <translation>Архив неполный.</translation>
    </message>
    <message>
        <source>Los datos comprimidos están dañados.</source>
        <translation>Сжатые данные повреждены.</translation>
    </message>
    <message>
        <source>No es un archivo comprimido que este programa sepa abrir.</source>
        <translation>Эта программа не может открыть этот файл как архив.</translation>
    </message>
    <message>
        <source>No es un archivo TAR válido o está dañado.</source>
        <translation>Это не архив TAR или он повреждён.</translation>
    </message>
    <message>
        <source>No es un archivo ZIP válido o está dañado.</source>
        <translation>Это не архив ZIP или он повреждён.</translation>
    </message>
    <message>
        <source>%1: la ruta sale de la carpeta de destino; no se extrajo.</source>
        <translation>%1: путь выходит за пределы папки назначения; не извлечено.</translation>
    </message>
    <message>
        <source>No se pudo escribir %1: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>No se pudo escribir %1.</source>
        <translation>Не удалось записать %1.</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta %1.</source>
        <translation>Не удалось создать папку %1.</translation>
    </message>
    <message>
        <source>La carpeta de destino no existe: %1</source>
        <translation>Папка назначения не существует: %1</translation>
    </message>
    <message>
        <source>%1: el contenido no coincide con su suma de control.</source>
        <translation>%1: содержимое не совпадает с контрольной суммой.</translation>
    </message>
    <message>
        <source>%1: los datos comprimidos están dañados.</source>
        <translation>%1: сжатые данные повреждены.</translation>
    </message>
    <message>
        <source>%1: el archivo está incompleto.</source>
        <translation>%1: архив неполный.</translation>
    </message>
    <message>
        <source>%1: está protegido con contraseña; no se extrajo.</source>
        <translation>%1: защищено паролем; не извлечено.</translation>
    </message>
    <message>
        <source>%1: usa un método de compresión que este programa no maneja.</source>
        <translation>%1: используется метод сжатия, который эта программа не поддерживает.</translation>
    </message>
    <message>
        <source>%1: la entrada está dañada.</source>
        <translation>%1: элемент архива повреждён.</translation>
    </message>
</context>
<context>
    <name>AskpassDialog</name>
    <message>
        <source>Ombrelune Tessarine — autenticación</source>
        <translation>Ombrelune Tessarine — аутентификация</translation>
    </message>
    <message>
        <source>Se necesitan privilegios de administrador</source>
        <translation>Требуются права администратора</translation>
    </message>
    <message>
        <source>Mostrar u ocultar la contraseña</source>
        <translation>Показать или скрыть пароль</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Contraseña:</source>
        <translation>Пароль:</translation>
    </message>
</context>
<context>
    <name>BatchRename</name>
    <message>
        <source>%1 no pudo volver a su nombre y quedó con el nombre temporal oculto %2</source>
        <translation>%1: не удалось вернуть прежнее имя, файл остался под скрытым временным именем %2</translation>
    </message>
    <message>
        <source>%1 no pudo volver a su nombre y quedó como %2</source>
        <translation>%1: не удалось вернуть прежнее имя, файл остался под именем %2</translation>
    </message>
    <message>
        <source>No se pudo renombrar %1</source>
        <translation>Не удалось переименовать %1</translation>
    </message>
    <message>
        <source>No se pudo renombrar %1 a %2</source>
        <translation>Не удалось переименовать %1 в %2</translation>
    </message>
    <message>
        <source>Expresión regular inválida: %1</source>
        <translation>Недопустимое регулярное выражение: %1</translation>
    </message>
    <message>
        <source>Sin cambios</source>
        <translation>Без изменений</translation>
    </message>
    <message>
        <source>Nombre vacío</source>
        <translation>Пустое имя</translation>
    </message>
    <message>
        <source>Nombre inválido</source>
        <translation>Недопустимое имя</translation>
    </message>
    <message>
        <source>Nombre repetido</source>
        <translation>Повторяющееся имя</translation>
    </message>
    <message>
        <source>Ya existe</source>
        <translation>Уже существует</translation>
    </message>
</context>
<context>
    <name>BatchRenameDialog</name>
    <message>
        <source>Renombrado por lotes (%1 archivos)</source>
        <translation>Групповое переименование (файлов: %1)</translation>
    </message>
    <message>
        <source>Opciones</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>{name} nombre, {ext} extensión, {#} número, {date} fecha YYYYMMDD
Si el archivo no tiene extensión, «.{ext}» se omite.</source>
        <translation>{name} имя, {ext} расширение, {#} номер, {date} дата ГГГГММДД
Если у файла нет расширения, «.{ext}» опускается.</translation>
    </message>
    <message>
        <source>Patrón:</source>
        <translation>Шаблон:</translation>
    </message>
    <message>
        <source>{name} nombre, {ext} extensión, {date} fecha AAAAMMDD, # la cuenta — tantas posiciones como almohadillas: ## da 02, aa o 2a</source>
        <translation>{name} имя, {ext} расширение, {date} дата ГГГГММДД, # счётчик — столько разрядов, сколько знаков #: ## даёт 02, aa или 2a</translation>
    </message>
    <message>
        <source>Buscar:</source>
        <translation>Найти:</translation>
    </message>
    <message>
        <source>Reemplazar:</source>
        <translation>Заменить на:</translation>
    </message>
    <message>
        <source>Usar regex</source>
        <translation>Регулярное выражение</translation>
    </message>
    <message>
        <source>Inicio:</source>
        <translation>Начало:</translation>
    </message>
    <message>
        <source>Su forma decide la clase de serie: «1» o «02» cuenta con números, «a» con letras, «2a» mezclando las dos. La cuenta avanza sola: 09 sigue en 10, z en aa, 2z en 3a.</source>
        <translation>Вид начального значения задаёт тип последовательности: «1» или «02» — счёт числами, «a» — буквами, «2a» — смешанный. Счётчик переходит в следующий разряд сам: после 09 идёт 10, после z — aa, после 2z — 3a.</translation>
    </message>
    <message>
        <source>Paso:</source>
        <translation>Шаг:</translation>
    </message>
    <message>
        <source>Relleno #:</source>
        <translation>Разрядов #:</translation>
    </message>
    <message>
        <source>Continuar la serie del nombre cuando se repite</source>
        <translation>Продолжать последовательность имени при повторе</translation>
    </message>
    <message>
        <source>Si el patrón le da el mismo nombre a varios archivos, el primero queda como usted lo escribió y los demás siguen la cuenta con la que ese nombre termina: «prueba 2a» sigue en 2b, 2c, 2d, e «informe-07» en 08, 09. Si el nombre no termina en una cuenta, se le agrega una. Los nombres escritos a mano no se tocan, y la serie saltea los nombres que ya estén ocupados.</source>
        <translation>Если шаблон даёт одинаковое имя нескольким файлам, первый получает имя в том виде, как вы его написали, а остальные продолжают счётчик, которым это имя заканчивается: «тест 2a» продолжается как 2b, 2c, 2d, а «отчёт-07» — как 08, 09. Если имя не заканчивается счётчиком, он добавляется. Имена, введённые вручную, не изменяются, а уже занятые имена пропускаются.</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Исходное имя</translation>
    </message>
    <message>
        <source>Nuevo nombre</source>
        <translation>Новое имя</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Puede editar cualquier nombre a mano en la columna «Nuevo nombre». Vaciar la celda devuelve ese archivo al patrón.</source>
        <translation>Любое имя можно изменить вручную в столбце «Новое имя». Если очистить ячейку, к этому файлу снова применяется шаблон.</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Отмена</translation>
    </message>
    <message numerus="yes">
        <source>%Ln conflicto(s): corrija el patrón para poder aplicar.</source>
        <translation>
            <numerusform>%Ln конфликт: исправьте шаблон, чтобы применить изменения.</numerusform>
            <numerusform>%Ln конфликта: исправьте шаблон, чтобы применить изменения.</numerusform>
            <numerusform>%Ln конфликтов: исправьте шаблон, чтобы применить изменения.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Se renombrarán %Ln archivo(s).</source>
        <translation>
            <numerusform>Будет переименован %Ln файл.</numerusform>
            <numerusform>Будут переименованы %Ln файла.</numerusform>
            <numerusform>Будет переименовано %Ln файлов.</numerusform>
        </translation>
    </message>
    <message>
        <source>No hay cambios que aplicar.</source>
        <translation>Нет изменений для применения.</translation>
    </message>
    <message>
        <source>No se renombró ningún archivo.</source>
        <translation>Ни один файл не был переименован.</translation>
    </message>
    <message>
        <source>No todos los archivos pudieron volver a su nombre anterior; abajo se indica dónde quedó cada uno.</source>
        <translation>Не всем файлам удалось вернуть прежние имена; ниже указано, под каким именем остался каждый из них.</translation>
    </message>
    <message>
        <source>Renombrado por lotes</source>
        <translation>Групповое переименование</translation>
    </message>
</context>
<context>
    <name>ClipboardManager</name>
    <message>
        <source>Portapapeles</source>
        <translation>Буфер обмена</translation>
    </message>
    <message>
        <source>El portapapeles cambió mientras se elegía el nombre. Vuelva a intentarlo.</source>
        <translation>Содержимое буфера обмена изменилось, пока выбиралось имя. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>ClipboardSaveDialog</name>
    <message>
        <source>Guardar portapapeles como archivo</source>
        <translation>Сохранить буфер обмена в файл</translation>
    </message>
    <message>
        <source>portapapeles</source>
        <translation>буфер обмена</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Formato / Extensión:</source>
        <translation>Формат / расширение:</translation>
    </message>
    <message>
        <source>Sin extensión (respetar formato internamente)</source>
        <translation>Без расширения (формат сохраняется внутри)</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>No se pudo guardar el archivo.</source>
        <translation>Не удалось сохранить файл.</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>Compress::Job</name>
    <message>
        <source>No se encontró 7-Zip, con el que el programa crea los archivos comprimidos. Vuelva a instalar el programa.</source>
        <translation>Не найдена программа 7-Zip, с помощью которой создаются архивы. Переустановите программу.</translation>
    </message>
    <message>
        <source>No hay nada que comprimir.</source>
        <translation>Нечего сжимать.</translation>
    </message>
    <message>
        <source>Formato de compresión desconocido: %1</source>
        <translation>Неизвестный формат сжатия: %1</translation>
    </message>
    <message>
        <source>No se pudo ejecutar 7-Zip (%1).</source>
        <translation>Не удалось запустить 7-Zip (%1).</translation>
    </message>
    <message>
        <source>7-Zip terminó con el código %1.</source>
        <translation>Программа 7-Zip завершилась с кодом %1.</translation>
    </message>
    <message>
        <source>No se pudo reemplazar %1.</source>
        <translation>Не удалось заменить %1.</translation>
    </message>
    <message>
        <source>No se pudo guardar %1.</source>
        <translation>Не удалось сохранить %1.</translation>
    </message>
    <message>
        <source>No se pudo crear el archivo comprimido.</source>
        <translation>Не удалось создать архив.</translation>
    </message>
</context>
<context>
    <name>ConnectionDialog</name>
    <message>
        <source>Aceptar</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Conexiones FTP</source>
        <translation>Подключения FTP</translation>
    </message>
    <message>
        <source>Conexiones guardadas</source>
        <translation>Сохранённые подключения</translation>
    </message>
    <message>
        <source>✚ Nueva</source>
        <translation>✚ Создать</translation>
    </message>
    <message>
        <source>Limpiar formulario para nueva conexión</source>
        <translation>Очистить форму для нового подключения</translation>
    </message>
    <message>
        <source>✖ Eliminar</source>
        <translation>✖ Удалить</translation>
    </message>
    <message>
        <source>Eliminar conexión seleccionada</source>
        <translation>Удалить выбранное подключение</translation>
    </message>
    <message>
        <source>Parámetros de conexión</source>
        <translation>Параметры подключения</translation>
    </message>
    <message>
        <source>Ej: Mi servidor FTP</source>
        <translation>Например: Мой FTP-сервер</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Protocolo:</source>
        <translation>Протокол:</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Хост:</translation>
    </message>
    <message>
        <source>Puerto:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Usuario:</source>
        <translation>Пользователь:</translation>
    </message>
    <message>
        <source>Mostrar/ocultar contraseña</source>
        <translation>Показать или скрыть пароль</translation>
    </message>
    <message>
        <source>Contraseña:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Ruta remota:</source>
        <translation>Удалённый путь:</translation>
    </message>
    <message>
        <source>Guardar contraseña</source>
        <translation>Сохранить пароль</translation>
    </message>
    <message>
        <source>💾 Guardar en lista</source>
        <translation>💾 Сохранить в списке</translation>
    </message>
    <message>
        <source>Guarda los datos del formulario en la lista de conexiones</source>
        <translation>Сохраняет данные формы в списке подключений</translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation>Подключиться</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Guardada (cifrada)</source>
        <translation>Сохранён (зашифрован)</translation>
    </message>
    <message>
        <source>Validación</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>El host no puede estar vacío.</source>
        <translation>Хост не может быть пустым.</translation>
    </message>
    <message>
        <source>El usuario no puede estar vacío.</source>
        <translation>Имя пользователя не может быть пустым.</translation>
    </message>
    <message>
        <source>Contraseña</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>No se pudo descifrar la contraseña guardada. Escríbala de nuevo.</source>
        <translation>Не удалось расшифровать сохранённый пароль. Введите его ещё раз.</translation>
    </message>
    <message>
        <source>FTP sin cifrar</source>
        <translation>FTP без шифрования</translation>
    </message>
    <message>
        <source>FTP envía el usuario, la contraseña y los archivos sin cifrar: quien pueda ver la red entre este equipo y %1 puede leerlos.

¿Conectar de todos modos?</source>
        <translation>FTP передаёт имя пользователя, пароль и файлы без шифрования: их может прочитать любой, кто видит сеть между этим компьютером и %1.

Всё равно подключиться?</translation>
    </message>
    <message>
        <source>Contraseña requerida</source>
        <translation>Требуется пароль</translation>
    </message>
    <message>
        <source>Ingrese la contraseña para conectarse.</source>
        <translation>Введите пароль для подключения.</translation>
    </message>
    <message>
        <source>Guardado</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>Conexión &quot;%1&quot; guardada.</source>
        <translation>Подключение «%1» сохранено.</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>¿Eliminar la conexión &quot;%1&quot;?</source>
        <translation>Удалить подключение «%1»?</translation>
    </message>
    <message>
        <source>Contraseñas sin cifrar</source>
        <translation>Незашифрованные пароли</translation>
    </message>
    <message>
        <source>Hay contraseñas FTP guardadas sin cifrar en el archivo de configuración.
¿Cifrarlas ahora con una contraseña maestra?</source>
        <translation>В файле настроек сохранены незашифрованные пароли FTP.
Зашифровать их сейчас мастер-паролем?</translation>
    </message>
    <message>
        <source>Cifrar ahora</source>
        <translation>Зашифровать сейчас</translation>
    </message>
    <message>
        <source>Borrarlas</source>
        <translation>Удалить их</translation>
    </message>
    <message>
        <source>Más tarde</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>No se pudieron cifrar las contraseñas.</source>
        <translation>Не удалось зашифровать пароли.</translation>
    </message>
</context>
<context>
    <name>ConnectionLog</name>
    <message>
        <source>Nuevo intento de conexión: %1 %2</source>
        <translation>Новая попытка подключения: %1 %2</translation>
    </message>
    <message>
        <source>Desconectado por el usuario</source>
        <translation>Отключено пользователем</translation>
    </message>
    <message>
        <source>Se cortó la conexión: %1</source>
        <translation>Соединение прервано: %1</translation>
    </message>
    <message>
        <source>Conectando…</source>
        <translation>Подключение…</translation>
    </message>
    <message>
        <source>Conectado</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>Conexión cerrada</source>
        <translation>Соединение закрыто</translation>
    </message>
    <message>
        <source>Conexión cortada</source>
        <translation>Соединение прервано</translation>
    </message>
    <message>
        <source>No se pudo conectar</source>
        <translation>Не удалось подключиться</translation>
    </message>
</context>
<context>
    <name>ConnectionLogWindow</name>
    <message>
        <source>Eventos de la conexión</source>
        <translation>События подключения</translation>
    </message>
    <message>
        <source>¿Desea guardar la información del intento de conexión?</source>
        <translation>Сохранить сведения о попытке подключения?</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>No guardar</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Guardar los eventos de la conexión</source>
        <translation>Сохранить события подключения</translation>
    </message>
    <message>
        <source>Registro (*.log);;Texto (*.txt)</source>
        <translation>Журнал (*.log);;Текст (*.txt)</translation>
    </message>
    <message>
        <source>No se pudo guardar: %1</source>
        <translation>Не удалось сохранить: %1</translation>
    </message>
    <message>
        <source>Guardar…</source>
        <translation>Сохранить…</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>DateGroupIconView</name>
    <message>
        <source>Hoy</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Ayer</source>
        <translation>Вчера</translation>
    </message>
    <message>
        <source>Carpeta vacía</source>
        <translation>Папка пуста</translation>
    </message>
</context>
<context>
    <name>DefaultHandlers</name>
    <message>
        <source>No se pudo abrir el registro del usuario.</source>
        <translation>Не удалось открыть реестр пользователя.</translation>
    </message>
    <message>
        <source>No se pudo devolver todo lo anterior.</source>
        <translation>Не удалось восстановить всё как было.</translation>
    </message>
    <message>
        <source>Abrir con Tessarine</source>
        <translation>Открыть в Tessarine</translation>
    </message>
    <message>
        <source>Buscar con Tessarine</source>
        <translation>Искать в Tessarine</translation>
    </message>
    <message>
        <source>Gestor de archivos de hasta cuatro paneles, con FTP y SFTP</source>
        <translation>Файловый менеджер с поддержкой до четырёх панелей, FTP и SFTP</translation>
    </message>
    <message>
        <source>No se pudo cambiar la aplicación predeterminada del escritorio.</source>
        <translation>Не удалось изменить приложение по умолчанию в рабочей среде.</translation>
    </message>
    <message>
        <source>No se pudo escribir en el registro del usuario.</source>
        <translation>Не удалось записать в реестр пользователя.</translation>
    </message>
    <message>
        <source>Perfil %1: no se pudo devolver «%2».</source>
        <translation>Профиль %1: не удалось восстановить «%2».</translation>
    </message>
</context>
<context>
    <name>DefaultOpener</name>
    <message>
        <source>no existe</source>
        <translation>не существует</translation>
    </message>
    <message>
        <source>no hay ningún programa para este tipo de archivo</source>
        <translation>для этого типа файлов не задана программа</translation>
    </message>
    <message>
        <source>el programa no pudo abrirlo</source>
        <translation>программе не удалось его открыть</translation>
    </message>
    <message>
        <source>%1 terminó con el código %2</source>
        <translation>процесс %1 завершился с кодом %2</translation>
    </message>
    <message>
        <source>no se encontró %1 (paquete xdg-utils)</source>
        <translation>не найдена программа %1 (пакет xdg-utils)</translation>
    </message>
    <message>
        <source>%1 se interrumpió</source>
        <translation>процесс %1 прерван</translation>
    </message>
</context>
<context>
    <name>DiskUsage</name>
    <message>
        <source>%1
%2 ocupado en disco (%3)</source>
        <translation>%1
Занято на диске: %2 (%3)</translation>
    </message>
    <message>
        <source>%1 ocupado en disco</source>
        <translation>Занято на диске: %1</translation>
    </message>
    <message>
        <source>%1
ocupado en disco</source>
        <translation>%1
занято на диске</translation>
    </message>
    <message>
        <source>Permiso denegado</source>
        <translation>Доступ запрещён</translation>
    </message>
    <message>
        <source>Carpetas que no se pudieron leer</source>
        <translation>Папки, которые не удалось прочитать</translation>
    </message>
    <message>
        <source>Lo que hay en estas carpetas no está sumado. El programa no pide permisos de administrador para leerlas.</source>
        <translation>Содержимое этих папок не учтено. Программа не запрашивает права администратора для их чтения.</translation>
    </message>
    <message>
        <source>Carpeta</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Причина</translation>
    </message>
    <message>
        <source>1 elemento</source>
        <translation>1 элемент</translation>
    </message>
    <message>
        <source>%1 elementos</source>
        <translation>%1 элем.</translation>
    </message>
    <message>
        <source>Hoy</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Ayer</source>
        <translation>Вчера</translation>
    </message>
    <message>
        <source>%1 días</source>
        <translation>%1 дн.</translation>
    </message>
    <message>
        <source>1 mes</source>
        <translation>1 месяц</translation>
    </message>
    <message>
        <source>%1 meses</source>
        <translation>%1 мес.</translation>
    </message>
    <message>
        <source>1 año</source>
        <translation>1 год</translation>
    </message>
    <message>
        <source>%1 años</source>
        <translation>%1 г.</translation>
    </message>
    <message>
        <source>Hay carpetas adentro que no se pudieron leer: puede ocupar más</source>
        <translation>Некоторые вложенные папки не удалось прочитать: занято может быть больше</translation>
    </message>
    <message>
        <source>Ocupado en disco</source>
        <translation>Занято на диске</translation>
    </message>
    <message>
        <source>Contenido</source>
        <translation>Содержимое</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Изменён</translation>
    </message>
</context>
<context>
    <name>DiskUsage::DiskUsageWindow</name>
    <message>
        <source>Espacio en disco — %1</source>
        <translation>Место на диске — %1</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Volver a contar</source>
        <translation>Пересчитать</translation>
    </message>
    <message>
        <source>Se mide el espacio OCUPADO EN DISCO, no el tamaño de los archivos. El disco guarda cada archivo en bloques enteros (por lo general de 4 KiB), así que uno de pocos bytes ocupa un bloque completo; en btrfs o NTFS, un archivo comprimido ocupa menos que su tamaño, y un archivo disperso no ocupa lugar por sus partes vacías.</source>
        <translation>Измеряется место, ЗАНЯТОЕ НА ДИСКЕ, а не размер файлов. Диск хранит каждый файл целыми блоками (обычно по 4 KiB), поэтому файл в несколько байт занимает целый блок; в btrfs или NTFS сжатый файл занимает меньше своего размера, а разреженный файл не занимает места под пустые участки.</translation>
    </message>
    <message>
        <source>Gráfico de anillos</source>
        <translation>Кольцевая диаграмма</translation>
    </message>
    <message>
        <source>Gráfico de árbol</source>
        <translation>Древовидная карта</translation>
    </message>
    <message>
        <source>Analizando %1…</source>
        <translation>Анализ %1…</translation>
    </message>
    <message>
        <source>Analizando %1…
%2, %3</source>
        <translation>Анализ %1…
%2, %3</translation>
    </message>
    <message>
        <source>Ocupado en disco: %1 · %2</source>
        <translation>Занято на диске: %1 · %2</translation>
    </message>
    <message>
        <source>Una carpeta no se pudo leer: lo que hay en ella no está sumado.</source>
        <translation>Не удалось прочитать одну папку: её содержимое не учтено.</translation>
    </message>
    <message>
        <source>%1 carpetas no se pudieron leer: lo que hay en ellas no está sumado.</source>
        <translation>Не удалось прочитать папки (%1): их содержимое не учтено.</translation>
    </message>
    <message>
        <source>Abrir carpeta</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation>Копировать путь</translation>
    </message>
</context>
<context>
    <name>DiskUsage::Pie3D</name>
    <message>
        <source>Clic para ver qué ocupa el lugar</source>
        <translation>Щёлкните, чтобы увидеть, что занимает место</translation>
    </message>
</context>
<context>
    <name>DiskUsage::UsageBar</name>
    <message>
        <source>Ocupado</source>
        <translation>Занято</translation>
    </message>
    <message>
        <source>Reservado</source>
        <translation>Зарезервировано</translation>
    </message>
    <message>
        <source>Libre</source>
        <translation>Свободно</translation>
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
        <translation>Лист1</translation>
    </message>
    <message>
        <source>Diapositiva %1</source>
        <translation>Слайд %1</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Страница %1</translation>
    </message>
</context>
<context>
    <name>DocReader</name>
    <message>
        <source>Diapositiva %1</source>
        <translation>Слайд %1</translation>
    </message>
</context>
<context>
    <name>ElevatedRunner</name>
    <message>
        <source>No se encontró pkexec ni sudo: este sistema no ofrece forma de elevar privilegios.</source>
        <translation>Не найдены ни pkexec, ни sudo: в этой системе нет способа получить права администратора.</translation>
    </message>
    <message>
        <source>No se completó la autenticación como root.</source>
        <translation>Аутентификация от имени root не завершена.</translation>
    </message>
    <message>
        <source>No hay ningún comando que ejecutar.</source>
        <translation>Нет команды для выполнения.</translation>
    </message>
    <message>
        <source>No se encontró el programa «%1».</source>
        <translation>Программа «%1» не найдена.</translation>
    </message>
    <message>
        <source>No se pudo preparar el diálogo de contraseña para sudo. Instale pkexec o un asistente gráfico como ssh-askpass.</source>
        <translation>Не удалось подготовить диалог ввода пароля для sudo. Установите pkexec или графическую программу запроса пароля, например ssh-askpass.</translation>
    </message>
    <message>
        <source>El comando se interrumpió.</source>
        <translation>Выполнение команды прервано.</translation>
    </message>
    <message>
        <source>No se pudo ejecutar «%1».</source>
        <translation>Не удалось выполнить «%1».</translation>
    </message>
    <message>
        <source>El comando terminó con el código %1.</source>
        <translation>Команда завершилась с кодом %1.</translation>
    </message>
    <message>
        <source>No se pudo preparar el diálogo de contraseña.</source>
        <translation>Не удалось подготовить диалог ввода пароля.</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta %1.</source>
        <translation>Не удалось создать папку %1.</translation>
    </message>
    <message>
        <source>No se pudo escribir %1.</source>
        <translation>Не удалось записать %1.</translation>
    </message>
</context>
<context>
    <name>ExtractUi</name>
    <message>
        <source>Extraer</source>
        <translation>Извлечь</translation>
    </message>
    <message>
        <source>Se canceló la extracción. Lo extraído hasta ese momento quedó en la carpeta; Edición → Deshacer lo manda a la papelera.</source>
        <translation>Извлечение отменено. Уже извлечённое осталось в папке; «Правка → Отменить» переместит его в корзину.</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta %1.</source>
        <translation>Не удалось создать папку %1.</translation>
    </message>
    <message numerus="yes">
        <source>En la carpeta ya existe(n) %Ln elemento(s) con el mismo nombre:</source>
        <translation>
            <numerusform>В папке уже есть %Ln элемент с таким же именем:</numerusform>
            <numerusform>В папке уже есть %Ln элемента с такими же именами:</numerusform>
            <numerusform>В папке уже есть %Ln элементов с такими же именами:</numerusform>
        </translation>
    </message>
    <message>
        <source>  … y %1 más</source>
        <translation>  … и ещё %1</translation>
    </message>
    <message>
        <source>Extraer en una subcarpeta</source>
        <translation>Извлечь во вложенную папку</translation>
    </message>
    <message>
        <source>Mantener ambos</source>
        <translation>Оставить оба</translation>
    </message>
</context>
<context>
    <name>FileOps</name>
    <message>
        <source>No se pudo leer %1: %2</source>
        <translation>Не удалось прочитать %1: %2</translation>
    </message>
    <message>
        <source>No se pudo crear %1: %2</source>
        <translation>Не удалось создать %1: %2</translation>
    </message>
    <message>
        <source>No se pudo copiar %1: %2</source>
        <translation>Не удалось скопировать %1: %2</translation>
    </message>
    <message>
        <source>No se pudo copiar el enlace %1</source>
        <translation>Не удалось скопировать ссылку %1</translation>
    </message>
    <message>
        <source>Sin permiso de lectura: %1</source>
        <translation>Нет прав на чтение: %1</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta %1</source>
        <translation>Не удалось создать папку %1</translation>
    </message>
    <message>
        <source>Se omitió %1: no es un archivo común</source>
        <translation>Пропущено: %1 (это не обычный файл)</translation>
    </message>
    <message>
        <source>No se pudo eliminar %1</source>
        <translation>Не удалось удалить %1</translation>
    </message>
    <message>
        <source>Se conservó %1: cambió después de copiarse</source>
        <translation>Исходный файл %1 оставлен: он изменился после копирования</translation>
    </message>
    <message>
        <source>No se pudo restaurar %1 desde la papelera</source>
        <translation>Не удалось восстановить %1 из корзины</translation>
    </message>
    <message>
        <source>Ya existe %1</source>
        <translation>%1 уже существует</translation>
    </message>
    <message>
        <source>%1 se copió a %2, pero el original no pudo eliminarse</source>
        <translation>%1 скопирован в %2, но удалить оригинал не удалось</translation>
    </message>
    <message>
        <source>No se pudo reemplazar %1: no se pudo enviar a la papelera</source>
        <translation>Не удалось заменить %1: не удалось переместить в корзину</translation>
    </message>
    <message>
        <source>No se pudieron cambiar los permisos de %1</source>
        <translation>Не удалось изменить права доступа %1</translation>
    </message>
    <message>
        <source>  … y %1 más</source>
        <translation>  … и ещё %1</translation>
    </message>
    <message>
        <source>Un disco o un volumen montado no se puede eliminar ni mover:</source>
        <translation>Диск или смонтированный том нельзя удалить или переместить:</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>ОК</translation>
    </message>
    <message numerus="yes">
        <source>Ya existe(n) %Ln elemento(s) con el mismo nombre en el destino:</source>
        <translation>
            <numerusform>В месте назначения уже есть %Ln элемент с таким же именем:</numerusform>
            <numerusform>В месте назначения уже есть %Ln элемента с такими же именами:</numerusform>
            <numerusform>В месте назначения уже есть %Ln элементов с такими же именами:</numerusform>
        </translation>
    </message>
    <message>
        <source>«Reemplazar» envía los existentes a la papelera.</source>
        <translation>«Заменить» перемещает существующие элементы в корзину.</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Mantener ambos</source>
        <translation>Оставить оба</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Mover</source>
        <translation>Перемещение</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Копирование</translation>
    </message>
    <message>
        <source>La carpeta destino no existe: %1</source>
        <translation>Папка назначения не существует: %1</translation>
    </message>
    <message>
        <source>No existe: %1</source>
        <translation>Не существует: %1</translation>
    </message>
    <message>
        <source>No se puede copiar ni mover la carpeta «%1» dentro de sí misma</source>
        <translation>Нельзя скопировать или переместить папку «%1» в саму себя</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>Preparando…</source>
        <translation>Подготовка…</translation>
    </message>
    <message>
        <source>«%1» ya existe.
¿Reemplazarlo? El archivo actual se enviará a la papelera.</source>
        <translation>«%1» уже существует.
Заменить? Текущий файл будет перемещён в корзину.</translation>
    </message>
    <message>
        <source>No se pudo enviar «%1» a la papelera; no se reemplazó.</source>
        <translation>Не удалось переместить «%1» в корзину; файл не заменён.</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Удаление</translation>
    </message>
    <message numerus="yes">
        <source>No se pudo enviar a la papelera %Ln elemento(s):</source>
        <translation>
            <numerusform>Не удалось переместить в корзину %Ln элемент:</numerusform>
            <numerusform>Не удалось переместить в корзину %Ln элемента:</numerusform>
            <numerusform>Не удалось переместить в корзину %Ln элементов:</numerusform>
        </translation>
    </message>
    <message>
        <source>¿Eliminarlos definitivamente? Esta acción no se puede deshacer.</source>
        <translation>Удалить их безвозвратно? Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Удалить безвозвратно</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente «%1»?</source>
        <translation>Удалить «%1» безвозвратно?</translation>
    </message>
    <message numerus="yes">
        <source>¿Eliminar definitivamente %Ln elemento(s)?</source>
        <translation>
            <numerusform>Удалить %Ln элемент безвозвратно?</numerusform>
            <numerusform>Удалить %Ln элемента безвозвратно?</numerusform>
            <numerusform>Удалить %Ln элементов безвозвратно?</numerusform>
        </translation>
    </message>
    <message>
        <source>No pasa por la papelera: esta acción no se puede deshacer.</source>
        <translation>Элементы не попадут в корзину: это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Открыть</translation>
    </message>
    <message numerus="yes">
        <source>¿Abrir %Ln elementos a la vez?</source>
        <translation>
            <numerusform>Открыть %Ln элемент одновременно?</numerusform>
            <numerusform>Открыть %Ln элемента одновременно?</numerusform>
            <numerusform>Открыть %Ln элементов одновременно?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… y %Ln error(es) más</source>
        <translation>
            <numerusform>… и ещё %Ln ошибка</numerusform>
            <numerusform>… и ещё %Ln ошибки</numerusform>
            <numerusform>… и ещё %Ln ошибок</numerusform>
        </translation>
    </message>
    <message>
        <source>La operación terminó con errores:</source>
        <translation>Операция завершилась с ошибками:</translation>
    </message>
    <message>
        <source>Trabajando…</source>
        <translation>Выполнение…</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Переименование</translation>
    </message>
    <message>
        <source>Crear directorio</source>
        <translation>Создание папки</translation>
    </message>
    <message>
        <source>Nombre de carpeta no válido: %1</source>
        <translation>Недопустимое имя папки: %1</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta %1: %2</source>
        <translation>Не удалось создать папку %1: %2</translation>
    </message>
    <message>
        <source>No se eliminó la carpeta %1: ya no está vacía</source>
        <translation>Папка %1 не удалена: она уже не пуста</translation>
    </message>
    <message>
        <source>Deshacer: crear directorio</source>
        <translation>Отмена создания папки</translation>
    </message>
    <message>
        <source>Deshacer: crear archivo</source>
        <translation>Отмена создания файла</translation>
    </message>
    <message>
        <source>No se pudo enviar a la papelera: %1</source>
        <translation>Не удалось переместить в корзину: %1</translation>
    </message>
    <message>
        <source>No se pudo recuperar de la papelera: %1</source>
        <translation>Не удалось восстановить из корзины: %1</translation>
    </message>
    <message>
        <source>Deshacer: eliminar</source>
        <translation>Отмена удаления</translation>
    </message>
    <message>
        <source>Deshacer: renombrar</source>
        <translation>Отмена переименования</translation>
    </message>
    <message>
        <source>Rehacer: mover</source>
        <translation>Повтор перемещения</translation>
    </message>
    <message>
        <source>Rehacer: copiar</source>
        <translation>Повтор копирования</translation>
    </message>
    <message>
        <source>Deshacer: mover</source>
        <translation>Отмена перемещения</translation>
    </message>
    <message>
        <source>Deshacer: copiar</source>
        <translation>Отмена копирования</translation>
    </message>
    <message>
        <source>ya existe un elemento con ese nombre</source>
        <translation>элемент с таким именем уже существует</translation>
    </message>
    <message>
        <source>No se pudo renombrar «%1» a «%2»: %3.</source>
        <translation>Не удалось переименовать «%1» в «%2»: %3.</translation>
    </message>
</context>
<context>
    <name>FilePanel</name>
    <message>
        <source>Cortar</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Nueva pestaña (Ctrl+T)</source>
        <translation>Новая вкладка (Ctrl+T)</translation>
    </message>
    <message>
        <source>Ruta…</source>
        <translation>Путь…</translation>
    </message>
    <message>
        <source>Ir</source>
        <translation>Перейти</translation>
    </message>
    <message>
        <source>Mostrar/ocultar árbol de directorios</source>
        <translation>Показать или скрыть дерево папок</translation>
    </message>
    <message>
        <source>Deshacer</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Rehacer</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Detalles</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>Значки</translation>
    </message>
    <message>
        <source>Íconos por fecha</source>
        <translation>Значки по дате</translation>
    </message>
    <message>
        <source>Deshacer: </source>
        <translation>Отменить: </translation>
    </message>
    <message>
        <source>Rehacer: </source>
        <translation>Повторить: </translation>
    </message>
    <message>
        <source>Ruta</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>No existe la carpeta «%1».</source>
        <translation>Папка «%1» не существует.</translation>
    </message>
    <message>
        <source>(vacío)</source>
        <translation>(пусто)</translation>
    </message>
    <message>
        <source>Carpeta</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>¿Enviar a la papelera «%1»?</source>
        <translation>Переместить «%1» в корзину?</translation>
    </message>
    <message numerus="yes">
        <source>¿Enviar a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>Переместить %Ln элемент в корзину?</numerusform>
            <numerusform>Переместить %Ln элемента в корзину?</numerusform>
            <numerusform>Переместить %Ln элементов в корзину?</numerusform>
        </translation>
    </message>
    <message>
        <source>Enviar a la papelera</source>
        <translation>Переместить в корзину</translation>
    </message>
    <message>
        <source>Sí</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Удалить безвозвратно</translation>
    </message>
    <message numerus="yes">
        <source>¿Eliminar definitivamente %Ln elemento(s)?</source>
        <translation>
            <numerusform>Удалить %Ln элемент безвозвратно?</numerusform>
            <numerusform>Удалить %Ln элемента безвозвратно?</numerusform>
            <numerusform>Удалить %Ln элементов безвозвратно?</numerusform>
        </translation>
    </message>
    <message>
        <source>No pasa por la papelera: esta acción no se puede deshacer.</source>
        <translation>Элементы не попадут в корзину: это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>eliminar</source>
        <translation>удалить</translation>
    </message>
    <message>
        <source>renombrar</source>
        <translation>переименовать</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Abrir en nueva pestaña</source>
        <translation>Открыть в новой вкладке</translation>
    </message>
    <message>
        <source>Agregar a Accesos</source>
        <translation>Добавить в «Места»</translation>
    </message>
    <message>
        <source>Abrir con</source>
        <translation>Открыть с помощью</translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation>Копировать путь</translation>
    </message>
    <message>
        <source>Copiar nombre</source>
        <translation>Копировать имя</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Переименовать</translation>
    </message>
    <message numerus="yes">
        <source>Renombrar %Ln elementos…</source>
        <translation>
            <numerusform>Переименовать %Ln элемент…</numerusform>
            <numerusform>Переименовать %Ln элемента…</numerusform>
            <numerusform>Переименовать %Ln элементов…</numerusform>
        </translation>
    </message>
    <message>
        <source>Convertir formato…</source>
        <translation>Преобразовать формат…</translation>
    </message>
    <message>
        <source>Extraer aquí</source>
        <translation>Извлечь сюда</translation>
    </message>
    <message>
        <source>Extraer en «%1»</source>
        <translation>Извлечь в «%1»</translation>
    </message>
    <message>
        <source>Extraer cada uno en su carpeta</source>
        <translation>Извлечь каждый в отдельную папку</translation>
    </message>
    <message>
        <source>Comprimir</source>
        <translation>Сжать</translation>
    </message>
    <message>
        <source>Enviar</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Por correo electrónico…</source>
        <translation>По электронной почте…</translation>
    </message>
    <message>
        <source>No hay métodos disponibles</source>
        <translation>Нет доступных способов</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Abrir terminal aquí</source>
        <translation>Открыть терминал здесь</translation>
    </message>
    <message>
        <source>Abrir terminal como administrador</source>
        <translation>Открыть терминал от имени администратора</translation>
    </message>
    <message>
        <source>Crear nuevo</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Carpeta…</source>
        <translation>Папку…</translation>
    </message>
    <message>
        <source>Archivo de texto…</source>
        <translation>Текстовый файл…</translation>
    </message>
    <message>
        <source>Archivo vacío…</source>
        <translation>Пустой файл…</translation>
    </message>
    <message>
        <source>Desde una plantilla</source>
        <translation>Из шаблона</translation>
    </message>
    <message>
        <source>Pegar archivos</source>
        <translation>Вставить файлы</translation>
    </message>
    <message>
        <source>Guardar portapapeles como…</source>
        <translation>Сохранить буфер обмена как…</translation>
    </message>
    <message>
        <source>Vista previa</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>Propiedades de esta carpeta</source>
        <translation>Свойства этой папки</translation>
    </message>
    <message>
        <source>Analizar espacio…</source>
        <translation>Анализ занятого места…</translation>
    </message>
    <message>
        <source>Ver archivos ocultos en este panel</source>
        <translation>Показывать скрытые файлы в этой панели</translation>
    </message>
    <message>
        <source>Descargar…</source>
        <translation>Скачать…</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Copiar ruta remota</source>
        <translation>Копировать удалённый путь</translation>
    </message>
    <message>
        <source>Subir archivos aquí…</source>
        <translation>Загрузить файлы сюда…</translation>
    </message>
    <message>
        <source>Subir una carpeta…</source>
        <translation>Загрузить папку…</translation>
    </message>
    <message>
        <source>Listando %1…</source>
        <translation>Получение списка %1…</translation>
    </message>
    <message>
        <source>archivo</source>
        <translation>архив</translation>
    </message>
    <message>
        <source>Nombre del archivo resultante:</source>
        <translation>Имя создаваемого архива:</translation>
    </message>
    <message>
        <source>Ya existe «%1». ¿Reemplazarlo?</source>
        <translation>«%1» уже существует. Заменить?</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Comprimiendo %1…</source>
        <translation>Сжатие %1…</translation>
    </message>
    <message>
        <source>comprimir</source>
        <translation>сжать</translation>
    </message>
    <message>
        <source>Listo: %1</source>
        <translation>Готово: %1</translation>
    </message>
    <message>
        <source>No se pudo crear el archivo comprimido:
%1</source>
        <translation>Не удалось создать архив:
%1</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>crear la carpeta</source>
        <translation>создать папку</translation>
    </message>
    <message>
        <source>Nuevo archivo de texto</source>
        <translation>Новый текстовый файл</translation>
    </message>
    <message>
        <source>nuevo.txt</source>
        <translation>новый.txt</translation>
    </message>
    <message>
        <source>Nuevo archivo vacío</source>
        <translation>Новый пустой файл</translation>
    </message>
    <message>
        <source>crear el archivo</source>
        <translation>создать файл</translation>
    </message>
    <message>
        <source>«%1» ya existe.</source>
        <translation>«%1» уже существует.</translation>
    </message>
    <message>
        <source>No se pudo crear «%1»: %2</source>
        <translation>Не удалось создать «%1»: %2</translation>
    </message>
    <message>
        <source>Convertir a %1</source>
        <translation>Преобразовать в %1</translation>
    </message>
    <message>
        <source>Nombre del archivo destino:</source>
        <translation>Имя файла результата:</translation>
    </message>
    <message>
        <source>Conversión</source>
        <translation>Преобразование</translation>
    </message>
    <message>
        <source>El archivo destino es el mismo que el original.
Elija otro nombre para no perder el original.</source>
        <translation>Файл результата совпадает с исходным.
Выберите другое имя, чтобы не потерять исходный файл.</translation>
    </message>
    <message>
        <source>La carpeta «%1» no existe.</source>
        <translation>Папка «%1» не существует.</translation>
    </message>
    <message>
        <source>«%1» no es un nombre válido.</source>
        <translation>«%1» — недопустимое имя.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln elemento(s) — %1 sel., %2</source>
        <translation>
            <numerusform>%Ln элемент — выделено %1, %2</numerusform>
            <numerusform>%Ln элемента — выделено %1, %2</numerusform>
            <numerusform>%Ln элементов — выделено %1, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Sin aplicaciones disponibles</source>
        <translation>Нет доступных приложений</translation>
    </message>
    <message>
        <source>Otra aplicación…</source>
        <translation>Другое приложение…</translation>
    </message>
    <message>
        <source>Aplicación por defecto (xdg-open)</source>
        <translation>Приложение по умолчанию (xdg-open)</translation>
    </message>
    <message>
        <source>No se encontró ningún emulador de terminal.</source>
        <translation>Не найден ни один эмулятор терминала.</translation>
    </message>
    <message>
        <source>Con otra aplicación…</source>
        <translation>С помощью другого приложения…</translation>
    </message>
    <message>
        <source>Subiendo… %1 %</source>
        <translation>Загрузка на сервер… %1 %</translation>
    </message>
    <message>
        <source>Error SFTP: %1</source>
        <translation>Ошибка SFTP: %1</translation>
    </message>
    <message>
        <source>Error FTP: %1</source>
        <translation>Ошибка FTP: %1</translation>
    </message>
    <message>
        <source>Conectando con %1…</source>
        <translation>Подключение к %1…</translation>
    </message>
    <message>
        <source>Servidor SSH desconocido</source>
        <translation>Неизвестный SSH-сервер</translation>
    </message>
    <message>
        <source>Es la primera vez que se conecta a %1, así que no se puede confirmar que sea el servidor correcto.</source>
        <translation>Вы подключаетесь к %1 впервые, поэтому нельзя подтвердить, что это нужный сервер.</translation>
    </message>
    <message>
        <source>Huella de la clave %1:
%2

Compárela con la del servidor (allí: ssh-keygen -lf /etc/ssh/ssh_host_%3_key.pub). ¿Confiar en este servidor y recordar su clave?</source>
        <translation>Отпечаток ключа %1:
%2

Сравните его с отпечатком на сервере (там: ssh-keygen -lf /etc/ssh/ssh_host_%3_key.pub). Доверять этому серверу и запомнить его ключ?</translation>
    </message>
    <message>
        <source>Frase de paso de la clave %1:</source>
        <translation>Парольная фраза ключа %1:</translation>
    </message>
    <message>
        <source>La frase de paso no era correcta.</source>
        <translation>Неверная парольная фраза.</translation>
    </message>
    <message>
        <source>Clave SSH protegida</source>
        <translation>Защищённый ключ SSH</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Изменён</translation>
    </message>
    <message>
        <source>Directorio</source>
        <translation>Папка</translation>
    </message>
    <message numerus="yes">
        <source>%Ln ítem(s) — %1</source>
        <translation>
            <numerusform>%Ln элемент — %1</numerusform>
            <numerusform>%Ln элемента — %1</numerusform>
            <numerusform>%Ln элементов — %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Error al descargar: %1</source>
        <translation>Ошибка скачивания: %1</translation>
    </message>
    <message>
        <source>nombre no válido</source>
        <translation>недопустимое имя</translation>
    </message>
    <message>
        <source>Descargando %1…</source>
        <translation>Скачивание %1…</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>«%1» es un programa o un lanzador: se abre como texto</source>
        <translation>«%1» — программа или файл запуска: открывается как текст</translation>
    </message>
    <message>
        <source>«%1» es un programa o un lanzador y no hay un editor de texto para abrirlo</source>
        <translation>«%1» — программа или файл запуска, а текстового редактора, чтобы открыть его, нет</translation>
    </message>
    <message>
        <source>Guardar archivo remoto</source>
        <translation>Сохранить удалённый файл</translation>
    </message>
    <message>
        <source>Descarga completa: %1</source>
        <translation>Скачивание завершено: %1</translation>
    </message>
    <message>
        <source>Ya existen en el servidor</source>
        <translation>Уже есть на сервере</translation>
    </message>
    <message>
        <source>Estos archivos ya están en el servidor:
%1

¿Reemplazarlos?</source>
        <translation>Эти файлы уже есть на сервере:
%1

Заменить их?</translation>
    </message>
    <message>
        <source>Omitirlos</source>
        <translation>Пропустить их</translation>
    </message>
    <message>
        <source>Subiendo…</source>
        <translation>Загрузка на сервер…</translation>
    </message>
    <message>
        <source>Subir archivos</source>
        <translation>Загрузить файлы</translation>
    </message>
    <message>
        <source>Subiendo %1 (%2 de %3)…</source>
        <translation>Загрузка %1 на сервер (%2 из %3)…</translation>
    </message>
    <message>
        <source>No se pudieron subir:
%1</source>
        <translation>Не удалось загрузить на сервер:
%1</translation>
    </message>
    <message numerus="yes">
        <source>Subida completa: %Ln archivo(s)</source>
        <translation>
            <numerusform>Загрузка на сервер завершена: %Ln файл</numerusform>
            <numerusform>Загрузка на сервер завершена: %Ln файла</numerusform>
            <numerusform>Загрузка на сервер завершена: %Ln файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>Nuevo nombre:</source>
        <translation>Новое имя:</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Error al renombrar: %1</source>
        <translation>Ошибка переименования: %1</translation>
    </message>
    <message>
        <source>Subir a %1</source>
        <translation>Загрузить в %1</translation>
    </message>
    <message>
        <source>«%1» no es un nombre de archivo válido.</source>
        <translation>«%1» — недопустимое имя файла.</translation>
    </message>
    <message>
        <source>«%1» es la plantilla misma: elija otro nombre.</source>
        <translation>«%1» — это сам шаблон: выберите другое имя.</translation>
    </message>
    <message>
        <source>Creando «%1»…</source>
        <translation>Создание «%1»…</translation>
    </message>
    <message>
        <source>No se pudo crear %1.</source>
        <translation>Не удалось создать %1.</translation>
    </message>
    <message>
        <source>⚠  Modo ROOT activo  —  los cambios afectan al sistema  ⚠</source>
        <translation>⚠  Включён режим ROOT  —  изменения затрагивают систему  ⚠</translation>
    </message>
    <message>
        <source>Desactivar</source>
        <translation>Выключить</translation>
    </message>
    <message>
        <source>Ejecutando como root: %1…</source>
        <translation>Выполнение от имени root: %1…</translation>
    </message>
    <message>
        <source>Listo (root): %1</source>
        <translation>Готово (root): %1</translation>
    </message>
    <message>
        <source>Cancelado: %1</source>
        <translation>Отменено: %1</translation>
    </message>
    <message>
        <source>Falló (root): %1</source>
        <translation>Ошибка (root): %1</translation>
    </message>
    <message>
        <source>Modo root</source>
        <translation>Режим root</translation>
    </message>
    <message>
        <source>No se pudo %1 como root:
%2</source>
        <translation>Не удалось %1 от имени root:
%2</translation>
    </message>
    <message>
        <source>El modo root no está disponible desde este panel.
Use &apos;Abrir terminal como administrador&apos; para operaciones elevadas.</source>
        <translation>Режим root недоступен в этой панели.
Для операций, требующих прав администратора, используйте «Открыть терминал от имени администратора».</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1»: %2.</source>
        <translation>Не удалось открыть «%1»: %2.</translation>
    </message>
    <message numerus="yes">
        <source>… y %Ln carpeta(s) más</source>
        <translation>
            <numerusform>… и ещё %Ln папка</numerusform>
            <numerusform>… и ещё %Ln папки</numerusform>
            <numerusform>… и ещё %Ln папок</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FtpBackend</name>
    <message>
        <source>Buscando la dirección de %1…</source>
        <translation>Поиск адреса %1…</translation>
    </message>
    <message>
        <source>Abriendo la conexión TCP…</source>
        <translation>Открытие TCP-соединения…</translation>
    </message>
    <message>
        <source>Conectando con %1:%2…</source>
        <translation>Подключение к %1:%2…</translation>
    </message>
    <message>
        <source>Conexión cerrada por el servidor</source>
        <translation>Соединение закрыто сервером</translation>
    </message>
    <message>
        <source>Conexión establecida con %1:%2; se espera la bienvenida del servidor</source>
        <translation>Соединение с %1:%2 установлено; ожидается приветствие сервера</translation>
    </message>
    <message>
        <source>El servidor envió una respuesta demasiado larga</source>
        <translation>Сервер прислал слишком длинный ответ</translation>
    </message>
    <message>
        <source>Error de conexión TCP</source>
        <translation>Ошибка TCP-соединения</translation>
    </message>
    <message>
        <source>Tiempo de espera agotado</source>
        <translation>Время ожидания истекло</translation>
    </message>
    <message>
        <source>El usuario o la contraseña contienen saltos de línea o caracteres nulos</source>
        <translation>Имя пользователя или пароль содержат переводы строки или нулевые символы</translation>
    </message>
    <message>
        <source>Bienvenida inesperada: %1</source>
        <translation>Неожиданное приветствие: %1</translation>
    </message>
    <message>
        <source>Error de usuario (%1): %2</source>
        <translation>Ошибка имени пользователя (%1): %2</translation>
    </message>
    <message>
        <source>Acceso denegado (%1): %2</source>
        <translation>Доступ запрещён (%1): %2</translation>
    </message>
    <message>
        <source>El servidor no acepta el modo binario (TYPE I): %1</source>
        <translation>Сервер не принимает двоичный режим (TYPE I): %1</translation>
    </message>
    <message>
        <source>No se entendió la respuesta a EPSV: se usa PASV</source>
        <translation>Ответ на EPSV не распознан: используется PASV</translation>
    </message>
    <message>
        <source>El servidor no admite EPSV: se usa PASV</source>
        <translation>Сервер не поддерживает EPSV: используется PASV</translation>
    </message>
    <message>
        <source>Error PASV (%1): %2</source>
        <translation>Ошибка PASV (%1): %2</translation>
    </message>
    <message>
        <source>Error PASV para subida (%1): %2</source>
        <translation>Ошибка PASV при загрузке на сервер (%1): %2</translation>
    </message>
    <message>
        <source>Error PASV para descarga (%1): %2</source>
        <translation>Ошибка PASV при скачивании (%1): %2</translation>
    </message>
    <message>
        <source>Respuesta PASV inválida: %1</source>
        <translation>Недопустимый ответ PASV: %1</translation>
    </message>
    <message>
        <source>Error MKD (%1): %2</source>
        <translation>Ошибка MKD (%1): %2</translation>
    </message>
    <message>
        <source>Error al eliminar (%1): %2</source>
        <translation>Ошибка удаления (%1): %2</translation>
    </message>
    <message>
        <source>Error RNFR (%1): %2</source>
        <translation>Ошибка RNFR (%1): %2</translation>
    </message>
    <message>
        <source>Error RNTO (%1): %2</source>
        <translation>Ошибка RNTO (%1): %2</translation>
    </message>
    <message>
        <source>Sesión iniciada como %1</source>
        <translation>Вход выполнен как %1</translation>
    </message>
    <message>
        <source>El servidor cerró la conexión por inactividad (%1): se vuelve a conectar al usarla</source>
        <translation>Сервер закрыл неактивное соединение (%1): оно будет восстановлено при следующем обращении</translation>
    </message>
    <message>
        <source>El servidor había cerrado la conexión: se vuelve a conectar</source>
        <translation>Сервер закрыл соединение: повторное подключение</translation>
    </message>
    <message>
        <source>No hay conexión con el servidor</source>
        <translation>Нет соединения с сервером</translation>
    </message>
    <message>
        <source>La ruta contiene saltos de línea o caracteres nulos: %1</source>
        <translation>Путь содержит переводы строки или нулевые символы: %1</translation>
    </message>
    <message>
        <source>No se puede escribir: %1</source>
        <translation>Запись невозможна: %1</translation>
    </message>
    <message>
        <source>No se puede leer: %1</source>
        <translation>Чтение невозможно: %1</translation>
    </message>
    <message>
        <source>Conexión de datos con %1:%2</source>
        <translation>Соединение для данных с %1:%2</translation>
    </message>
    <message>
        <source>Error de transferencia (%1): %2</source>
        <translation>Ошибка передачи (%1): %2</translation>
    </message>
    <message>
        <source>No se pudo listar (%1): %2</source>
        <translation>Не удалось получить список (%1): %2</translation>
    </message>
    <message>
        <source>Error STOR (%1): %2</source>
        <translation>Ошибка STOR (%1): %2</translation>
    </message>
    <message>
        <source>Error RETR (%1): %2</source>
        <translation>Ошибка RETR (%1): %2</translation>
    </message>
    <message>
        <source>El listado de %1 es demasiado grande</source>
        <translation>Список %1 слишком велик</translation>
    </message>
    <message>
        <source>No se pudo poner el archivo subido en su sitio (%1): %2</source>
        <translation>Не удалось переместить загруженный файл на место назначения (%1): %2</translation>
    </message>
    <message>
        <source>El original quedó como %1.</source>
        <translation>Исходный файл остался под именем %1.</translation>
    </message>
    <message>
        <source>Listado de %1 recibido</source>
        <translation>Список %1 получен</translation>
    </message>
    <message>
        <source>La subida de %1 se interrumpió: el original quedó como %2</source>
        <translation>Загрузка %1 на сервер прервана: оригинал сохранён как %2</translation>
    </message>
    <message>
        <source>La subida de %1 se interrumpió: su archivo parcial %2 quedó en el servidor</source>
        <translation>Загрузка %1 на сервер прервана: недокачанный файл %2 остался на сервере</translation>
    </message>
    <message>
        <source>Se borró el archivo parcial %1</source>
        <translation>Недокачанный файл %1 удалён</translation>
    </message>
    <message>
        <source>No se pudo borrar el archivo parcial %1: %2</source>
        <translation>Не удалось удалить недокачанный файл %1: %2</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Ayuda</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>No se encontró nada.</source>
        <translation>Ничего не найдено.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln tema(s) encontrado(s).</source>
        <translation>
            <numerusform>Найдена %Ln тема.</numerusform>
            <numerusform>Найдено %Ln темы.</numerusform>
            <numerusform>Найдено %Ln тем.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ayuda — Ombrelune Tessarine</source>
        <translation>Справка — Ombrelune Tessarine</translation>
    </message>
    <message>
        <source>Contenido</source>
        <translation>Содержание</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>Указатель</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Escriba para ir al término…</source>
        <translation>Начните вводить, чтобы перейти к термину…</translation>
    </message>
    <message>
        <source>Palabras o «frase entre comillas»</source>
        <translation>Слова или «фраза в кавычках»</translation>
    </message>
    <message>
        <source>Buscar en todo el manual</source>
        <translation>Искать во всём руководстве</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>LayoutConfig</name>
    <message>
        <source>Un panel</source>
        <translation>Одна панель</translation>
    </message>
    <message>
        <source>Dos paneles (horizontal)</source>
        <translation>Две панели (по горизонтали)</translation>
    </message>
    <message>
        <source>Dos paneles (vertical)</source>
        <translation>Две панели (по вертикали)</translation>
    </message>
    <message>
        <source>Tres paneles (derecha)</source>
        <translation>Три панели (справа)</translation>
    </message>
    <message>
        <source>Tres paneles (izquierda)</source>
        <translation>Три панели (слева)</translation>
    </message>
    <message>
        <source>Tres paneles (arriba)</source>
        <translation>Три панели (сверху)</translation>
    </message>
    <message>
        <source>Tres paneles (abajo)</source>
        <translation>Три панели (снизу)</translation>
    </message>
    <message>
        <source>Cuatro paneles (horizontal)</source>
        <translation>Четыре панели (по горизонтали)</translation>
    </message>
    <message>
        <source>Cuatro paneles (vertical)</source>
        <translation>Четыре панели (по вертикали)</translation>
    </message>
    <message>
        <source>Cuatro paneles (grilla)</source>
        <translation>Четыре панели (сетка)</translation>
    </message>
    <message>
        <source>Cuatro paneles (ancho arriba)</source>
        <translation>Четыре панели (широкая сверху)</translation>
    </message>
    <message>
        <source>Cuatro paneles (ancho abajo)</source>
        <translation>Четыре панели (широкая снизу)</translation>
    </message>
    <message>
        <source>Cuatro paneles (ancho izquierda)</source>
        <translation>Четыре панели (широкая слева)</translation>
    </message>
    <message>
        <source>Cuatro paneles (ancho derecha)</source>
        <translation>Четыре панели (широкая справа)</translation>
    </message>
    <message>
        <source>Tres paneles (horizontal)</source>
        <translation>Три панели (по горизонтали)</translation>
    </message>
    <message>
        <source>Tres paneles (vertical)</source>
        <translation>Три панели (по вертикали)</translation>
    </message>
    <message>
        <source>Cuatro paneles (dos columnas y derecha partida)</source>
        <translation>Четыре панели (два столбца и разделённая правая)</translation>
    </message>
    <message>
        <source>Cuatro paneles (izquierda partida y dos columnas)</source>
        <translation>Четыре панели (разделённая левая и два столбца)</translation>
    </message>
    <message>
        <source>Cuatro paneles (arriba partido y dos filas)</source>
        <translation>Четыре панели (разделённая верхняя и две строки)</translation>
    </message>
    <message>
        <source>Cuatro paneles (dos filas y abajo partido)</source>
        <translation>Четыре панели (две строки и разделённая нижняя)</translation>
    </message>
</context>
<context>
    <name>LayoutPickerWidget</name>
    <message>
        <source>1 panel</source>
        <translation>1 панель</translation>
    </message>
    <message>
        <source>2 paneles</source>
        <translation>2 панели</translation>
    </message>
    <message>
        <source>3 paneles</source>
        <translation>3 панели</translation>
    </message>
    <message>
        <source>4 paneles</source>
        <translation>4 панели</translation>
    </message>
</context>
<context>
    <name>LocalBackend</name>
    <message>
        <source>Directorio no encontrado: %1</source>
        <translation>Папка не найдена: %1</translation>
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
        <translation>Готово</translation>
    </message>
    <message>
        <source>Esa conexión SSH ya está cerrada</source>
        <translation>Это SSH-подключение уже закрыто</translation>
    </message>
    <message>
        <source>Copiar a…</source>
        <translation>Копировать в…</translation>
    </message>
    <message>
        <source>Mover a…</source>
        <translation>Переместить в…</translation>
    </message>
    <message>
        <source>Enviar a la papelera</source>
        <translation>Переместить в корзину</translation>
    </message>
    <message numerus="yes">
        <source>¿Enviar a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>Переместить %Ln элемент в корзину?</numerusform>
            <numerusform>Переместить %Ln элемента в корзину?</numerusform>
            <numerusform>Переместить %Ln элементов в корзину?</numerusform>
        </translation>
    </message>
    <message>
        <source>Sí</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>«%1» no es un nombre de carpeta válido.</source>
        <translation>«%1» — недопустимое имя папки.</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Основная панель инструментов</translation>
    </message>
    <message>
        <source>Paneles ▾</source>
        <translation>Панели ▾</translation>
    </message>
    <message>
        <source>Distribución de paneles</source>
        <translation>Расположение панелей</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edición</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Vista</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Herramientas</source>
        <translation>&amp;Инструменты</translation>
    </message>
    <message>
        <source>&amp;Preferencias</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>A&amp;yuda</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Rehacer</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Enviar a la papelera</source>
        <translation>Пере&amp;местить в корзину</translation>
    </message>
    <message>
        <source>Eliminar de&amp;finitivamente</source>
        <translation>Удалить &amp;безвозвратно</translation>
    </message>
    <message>
        <source>Re&amp;nombrar</source>
        <translation>Переименова&amp;ть</translation>
    </message>
    <message>
        <source>Nueva car&amp;peta</source>
        <translation>&amp;Новая папка</translation>
    </message>
    <message>
        <source>Seleccionar &amp;todo</source>
        <translation>Выделить &amp;всё</translation>
    </message>
    <message>
        <source>&amp;Invertir selección</source>
        <translation>&amp;Инвертировать выделение</translation>
    </message>
    <message>
        <source>&amp;Detalles</source>
        <translation>&amp;Таблица</translation>
    </message>
    <message>
        <source>&amp;Lista</source>
        <translation>&amp;Список</translation>
    </message>
    <message>
        <source>&amp;Íconos</source>
        <translation>&amp;Значки</translation>
    </message>
    <message>
        <source>Íconos por &amp;fecha</source>
        <translation>Значки по &amp;дате</translation>
    </message>
    <message>
        <source>&amp;Vista previa</source>
        <translation>&amp;Предпросмотр</translation>
    </message>
    <message>
        <source>&amp;Buscar…</source>
        <translation>&amp;Найти…</translation>
    </message>
    <message>
        <source>Renombrado por &amp;lotes…</source>
        <translation>&amp;Групповое переименование…</translation>
    </message>
    <message>
        <source>&amp;Conectar FTP…</source>
        <translation>&amp;Подключиться к FTP…</translation>
    </message>
    <message>
        <source>Eventos de la conexión FTP</source>
        <translation>События подключения FTP</translation>
    </message>
    <message>
        <source>Servidores &amp;SSH…</source>
        <translation>&amp;Серверы SSH…</translation>
    </message>
    <message>
        <source>&amp;Pegar como archivo…</source>
        <translation>Вставить как &amp;файл…</translation>
    </message>
    <message>
        <source>Con&amp;vertir archivos…</source>
        <translation>Прео&amp;бразовать файлы…</translation>
    </message>
    <message>
        <source>Analizar espacio en &amp;disco…</source>
        <translation>Анализ занятого места на &amp;диске…</translation>
    </message>
    <message>
        <source>Mostrar archivos &amp;ocultos</source>
        <translation>Показывать &amp;скрытые файлы</translation>
    </message>
    <message>
        <source>Modo &amp;nocturno</source>
        <translation>&amp;Ночной режим</translation>
    </message>
    <message>
        <source>&amp;Preferencias…</source>
        <translation>Н&amp;астройки…</translation>
    </message>
    <message>
        <source>&amp;Ayuda…</source>
        <translation>&amp;Справка…</translation>
    </message>
    <message>
        <source>Árbol</source>
        <translation>Дерево</translation>
    </message>
    <message>
        <source>Vista previa — Ombrelune Tessarine</source>
        <translation>Предпросмотр — Ombrelune Tessarine</translation>
    </message>
    <message>
        <source>Conexión remota FTP</source>
        <translation>Удалённое подключение FTP</translation>
    </message>
    <message>
        <source>Servidores SSH</source>
        <translation>Серверы SSH</translation>
    </message>
    <message>
        <source>Acerca de Ombrelune Tessarine</source>
        <translation>О программе Ombrelune Tessarine</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ombrelune Tessarine&lt;/b&gt; v%1&lt;br&gt;Administrador de archivos multi-panel</source>
        <translation>&lt;b&gt;Ombrelune Tessarine&lt;/b&gt; v%1&lt;br&gt;Многопанельный файловый менеджер</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>La carpeta original ya no existe; se muestra %1</source>
        <translation>Исходная папка больше не существует; показана папка %1</translation>
    </message>
    <message>
        <source>Operaciones en curso</source>
        <translation>Выполняются операции</translation>
    </message>
    <message>
        <source>Hay copias o movimientos de archivos en curso.
Si los cancela, lo ya copiado queda en el destino.</source>
        <translation>Выполняется копирование или перемещение файлов.
Если отменить их, уже скопированное останется в месте назначения.</translation>
    </message>
    <message>
        <source>Esperar y salir</source>
        <translation>Дождаться и выйти</translation>
    </message>
    <message>
        <source>Cancelarlas y salir</source>
        <translation>Отменить их и выйти</translation>
    </message>
    <message>
        <source>No salir</source>
        <translation>Не выходить</translation>
    </message>
    <message>
        <source>Convertir archivos</source>
        <translation>Преобразование файлов</translation>
    </message>
    <message>
        <source>Hay conversiones en curso.
¿Salir cuando terminen?</source>
        <translation>Выполняется преобразование файлов.
Выйти, когда оно завершится?</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Esperando que terminen las operaciones de archivos…</source>
        <translation>Ожидание завершения файловых операций…</translation>
    </message>
    <message>
        <source>Esperando que terminen las conversiones…</source>
        <translation>Ожидание завершения преобразования…</translation>
    </message>
    <message>
        <source>Renombrado por lotes</source>
        <translation>Групповое переименование</translation>
    </message>
    <message>
        <source>Seleccione al menos un archivo.</source>
        <translation>Выберите хотя бы один файл.</translation>
    </message>
    <message>
        <source>Portapapeles</source>
        <translation>Буфер обмена</translation>
    </message>
    <message>
        <source>El portapapeles no contiene contenido guardable como archivo.</source>
        <translation>В буфере обмена нет ничего, что можно сохранить как файл.</translation>
    </message>
    <message>
        <source>No existe: %1</source>
        <translation>Не существует: %1</translation>
    </message>
    <message>
        <source>Ejecutar</source>
        <translation>Запустить</translation>
    </message>
    <message>
        <source>¿Ejecutar «%1»?</source>
        <translation>Запустить «%1»?</translation>
    </message>
    <message>
        <source>Convertir</source>
        <translation>Преобразование</translation>
    </message>
    <message>
        <source>Seleccione archivos a convertir.</source>
        <translation>Выберите файлы для преобразования.</translation>
    </message>
    <message>
        <source>Formato no soportado.</source>
        <translation>Формат не поддерживается.</translation>
    </message>
    <message>
        <source>Formato de salida:</source>
        <translation>Формат результата:</translation>
    </message>
    <message>
        <source>Directorio de salida</source>
        <translation>Папка для результата</translation>
    </message>
    <message numerus="yes">
        <source>%Ln archivo(s) de destino ya existen en la carpeta de salida.
«Reemplazar» los envía a la papelera.</source>
        <translation>
            <numerusform>%Ln файл результата уже существует в папке для результата.
«Заменить» переместит его в корзину.</numerusform>
            <numerusform>%Ln файла результата уже существуют в папке для результата.
«Заменить» переместит их в корзину.</numerusform>
            <numerusform>%Ln файлов результата уже существует в папке для результата.
«Заменить» переместит их в корзину.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>No se pudo enviar a la papelera: %1</source>
        <translation>Не удалось переместить в корзину: %1</translation>
    </message>
    <message numerus="yes">
        <source>Se omitieron %Ln archivo(s) porque ya están en formato %1 en esa carpeta.</source>
        <translation>
            <numerusform>%Ln файл пропущен, так как в этой папке он уже есть в формате %1.</numerusform>
            <numerusform>%Ln файла пропущены, так как в этой папке они уже есть в формате %1.</numerusform>
            <numerusform>%Ln файлов пропущено, так как в этой папке они уже есть в формате %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Convirtiendo %Ln archivo(s)…</source>
        <translation>
            <numerusform>Преобразование %Ln файла…</numerusform>
            <numerusform>Преобразование %Ln файлов…</numerusform>
            <numerusform>Преобразование %Ln файлов…</numerusform>
        </translation>
    </message>
    <message>
        <source>No se pudo convertir: %1</source>
        <translation>Не удалось преобразовать: %1</translation>
    </message>
    <message>
        <source>Convertidos: %1</source>
        <translation>Преобразовано: %1</translation>
    </message>
    <message>
        <source>Conexión remota FTP/SFTP</source>
        <translation>Удалённое подключение FTP/SFTP</translation>
    </message>
    <message>
        <source>Remoto: %1@%2</source>
        <translation>Удалённое подключение: %1@%2</translation>
    </message>
    <message>
        <source>Gestor de archivos predeterminado</source>
        <translation>Файловый менеджер по умолчанию</translation>
    </message>
    <message>
        <source>¿Quiere que Tessarine sea su gestor de archivos predeterminado?</source>
        <translation>Сделать Tessarine файловым менеджером по умолчанию?</translation>
    </message>
    <message>
        <source>Las carpetas y las direcciones FTP, SFTP y SSH se abrirán con Tessarine. Puede cambiarlo cuando quiera en Preferencias, en la pestaña «Predeterminados».</source>
        <translation>Папки и адреса FTP, SFTP и SSH будут открываться в Tessarine. Это можно изменить в любое время в настройках, на вкладке «По умолчанию».</translation>
    </message>
    <message>
        <source>No volver a preguntar</source>
        <translation>Больше не спрашивать</translation>
    </message>
    <message>
        <source>No se pudo completar el cambio.</source>
        <translation>Не удалось выполнить изменение.</translation>
    </message>
    <message>
        <source>Tessarine es ahora su gestor de archivos predeterminado.</source>
        <translation>Теперь Tessarine — ваш файловый менеджер по умолчанию.</translation>
    </message>
    <message>
        <source>Windows no deja que un programa cambie por su cuenta quién abre las direcciones %1: eso sólo lo puede elegir usted, en la Configuración de Windows.</source>
        <translation>Windows не позволяет программе самостоятельно менять, чем открываются адреса %1: это можете выбрать только вы, в параметрах Windows.</translation>
    </message>
    <message>
        <source>Al cerrar este aviso se abre esa página: elija Tessarine en cada una.</source>
        <translation>После закрытия этого сообщения откроется нужная страница: выберите Tessarine для каждого адреса.</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1»: %2.</source>
        <translation>Не удалось открыть «%1»: %2.</translation>
    </message>
    <message>
        <source>Abrir en ventana aparte</source>
        <translation>Открыть в отдельном окне</translation>
    </message>
    <message>
        <source>¿Conectar con %1 por SSH?</source>
        <translation>Подключиться к %1 по SSH?</translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation>Подключиться</translation>
    </message>
    <message>
        <source>Árbol de di&amp;rectorios</source>
        <translation>Де&amp;рево папок</translation>
    </message>
    <message>
        <source>Acerca &amp;de…</source>
        <translation>&amp;О программе…</translation>
    </message>
</context>
<context>
    <name>MasterPassword</name>
    <message>
        <source>Aceptar</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Contraseña maestra</source>
        <translation>Мастер-пароль</translation>
    </message>
    <message>
        <source>Ingrese la contraseña maestra para usar las contraseñas FTP guardadas.</source>
        <translation>Введите мастер-пароль, чтобы использовать сохранённые пароли FTP.</translation>
    </message>
    <message>
        <source>Desbloquear</source>
        <translation>Разблокировать</translation>
    </message>
    <message>
        <source>La olvidé…</source>
        <translation>Не помню пароль…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Olvidé la contraseña maestra</source>
        <translation>Мастер-пароль забыт</translation>
    </message>
    <message>
        <source>Se borrarán todas las contraseñas guardadas de FTP y SSH (las conexiones y los servidores se conservan) y podrá crear una nueva contraseña maestra.

¿Continuar?</source>
        <translation>Все сохранённые пароли FTP и SSH будут удалены (подключения и серверы сохранятся), и вы сможете создать новый мастер-пароль.

Продолжить?</translation>
    </message>
    <message>
        <source>Borrar y empezar de nuevo</source>
        <translation>Удалить и начать заново</translation>
    </message>
    <message>
        <source>Contraseña maestra incorrecta.</source>
        <translation>Неверный мастер-пароль.</translation>
    </message>
    <message>
        <source>Crear contraseña maestra</source>
        <translation>Создание мастер-пароля</translation>
    </message>
    <message>
        <source>Las contraseñas FTP se guardan cifradas con una contraseña maestra.
Se le pedirá una vez por sesión, solo cuando haga falta.

Si la olvida, las contraseñas guardadas no se pueden recuperar
(las conexiones se conservan).</source>
        <translation>Пароли FTP сохраняются в зашифрованном виде с помощью мастер-пароля.
Он будет запрашиваться один раз за сеанс и только при необходимости.

Если вы его забудете, сохранённые пароли восстановить не удастся
(подключения сохранятся).</translation>
    </message>
    <message>
        <source>Contraseña maestra:</source>
        <translation>Мастер-пароль:</translation>
    </message>
    <message>
        <source>Repetir:</source>
        <translation>Повторите:</translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>La contraseña maestra debe tener al menos %1 caracteres.</source>
        <translation>Мастер-пароль должен содержать не менее %1 символов.</translation>
    </message>
    <message>
        <source>Las contraseñas no coinciden.</source>
        <translation>Пароли не совпадают.</translation>
    </message>
    <message>
        <source>No se pudo crear la contraseña maestra.</source>
        <translation>Не удалось создать мастер-пароль.</translation>
    </message>
</context>
<context>
    <name>NewDocuments</name>
    <message>
        <source>Documento de texto (.odt)</source>
        <translation>Текстовый документ (.odt)</translation>
    </message>
    <message>
        <source>Documento de Word (.docx)</source>
        <translation>Документ Word (.docx)</translation>
    </message>
    <message>
        <source>Documento de Word 97-2003 (.doc)</source>
        <translation>Документ Word 97-2003 (.doc)</translation>
    </message>
    <message>
        <source>Texto enriquecido (.rtf)</source>
        <translation>Форматированный текст (.rtf)</translation>
    </message>
    <message>
        <source>Hoja de cálculo (.ods)</source>
        <translation>Электронная таблица (.ods)</translation>
    </message>
    <message>
        <source>Hoja de Excel (.xlsx)</source>
        <translation>Лист Excel (.xlsx)</translation>
    </message>
    <message>
        <source>Hoja de Excel 97-2003 (.xls)</source>
        <translation>Лист Excel 97-2003 (.xls)</translation>
    </message>
    <message>
        <source>Presentación (.odp)</source>
        <translation>Презентация (.odp)</translation>
    </message>
    <message>
        <source>Presentación de PowerPoint (.pptx)</source>
        <translation>Презентация PowerPoint (.pptx)</translation>
    </message>
    <message>
        <source>Presentación de PowerPoint 97-2003 (.ppt)</source>
        <translation>Презентация PowerPoint 97-2003 (.ppt)</translation>
    </message>
    <message>
        <source>Dibujo vectorial (.svg)</source>
        <translation>Векторный рисунок (.svg)</translation>
    </message>
    <message>
        <source>Imagen (.png)</source>
        <translation>Изображение (.png)</translation>
    </message>
    <message>
        <source>Documento nuevo</source>
        <translation>Новый документ</translation>
    </message>
    <message>
        <source>No se pudo crear %1.</source>
        <translation>Не удалось создать %1.</translation>
    </message>
    <message>
        <source>LibreOffice no pudo crear %1.</source>
        <translation>LibreOffice не удалось создать %1.</translation>
    </message>
</context>
<context>
    <name>PermissionsDialog</name>
    <message>
        <source>Permisos: %1</source>
        <translation>Права доступа: %1</translation>
    </message>
    <message>
        <source>Permisos</source>
        <translation>Права доступа</translation>
    </message>
    <message>
        <source>Leer</source>
        <translation>Чтение</translation>
    </message>
    <message>
        <source>Escribir</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Ejecutar</source>
        <translation>Выполнение</translation>
    </message>
    <message>
        <source>Propietario</source>
        <translation>Владелец</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>Остальные</translation>
    </message>
    <message>
        <source>Octal:</source>
        <translation>Восьмеричное:</translation>
    </message>
    <message>
        <source>Aplicar también a todo su contenido</source>
        <translation>Применить также ко всему содержимому</translation>
    </message>
    <message>
        <source>Las carpetas internas conservan el permiso de acceso donde tengan lectura.
Los archivos solo quedan ejecutables si ya lo eran. Los enlaces simbólicos no se siguen.</source>
        <translation>Вложенные папки сохраняют право входа там, где их можно читать.
Файлы остаются исполняемыми, только если были такими раньше. Переход по символическим ссылкам не выполняется.</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>PlacesSidebar</name>
    <message>
        <source>Accesos</source>
        <translation>Места</translation>
    </message>
    <message>
        <source>Recientes</source>
        <translation>Недавние</translation>
    </message>
    <message>
        <source>Archivos y carpetas usados recientemente</source>
        <translation>Недавно использованные файлы и папки</translation>
    </message>
    <message>
        <source>Papelera</source>
        <translation>Корзина</translation>
    </message>
    <message>
        <source>Lo que se envió a la papelera: restaurarlo o eliminarlo definitivamente</source>
        <translation>То, что было перемещено в корзину: восстановить или удалить безвозвратно</translation>
    </message>
    <message>
        <source>Escritorio</source>
        <translation>Рабочий стол</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Документы</translation>
    </message>
    <message>
        <source>Descargas</source>
        <translation>Загрузки</translation>
    </message>
    <message>
        <source>Música</source>
        <translation>Музыка</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Imágenes</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Agregar a Accesos</source>
        <translation>Добавить в «Места»</translation>
    </message>
    <message>
        <source>Nombre del lugar:</source>
        <translation>Название места:</translation>
    </message>
    <message>
        <source>Servidores SSH</source>
        <translation>Серверы SSH</translation>
    </message>
    <message>
        <source>Conectar a %1</source>
        <translation>Подключиться к %1</translation>
    </message>
    <message>
        <source>Dispositivos</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>%1 — subvolumen btrfs</source>
        <translation>%1 — подтом btrfs</translation>
    </message>
    <message>
        <source>%1 (no montado)</source>
        <translation>%1 (не смонтирован)</translation>
    </message>
    <message>
        <source>No montado — %1 (%2)</source>
        <translation>Не смонтирован — %1 (%2)</translation>
    </message>
    <message>
        <source>No montado — %1, %2, %3</source>
        <translation>Не смонтирован — %1, %2, %3</translation>
    </message>
    <message>
        <source>Agregar «%1» a Accesos</source>
        <translation>Добавить «%1» в «Места»</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Quitar de Accesos</source>
        <translation>Убрать из «Мест»</translation>
    </message>
    <message>
        <source>Desmontar</source>
        <translation>Отмонтировать</translation>
    </message>
    <message>
        <source>Expulsar disco</source>
        <translation>Извлечь диск</translation>
    </message>
    <message>
        <source>Montar</source>
        <translation>Смонтировать</translation>
    </message>
    <message>
        <source>Actualizar dispositivos</source>
        <translation>Обновить устройства</translation>
    </message>
    <message>
        <source>No se pudo desmontar «%1»:
%2</source>
        <translation>Не удалось отмонтировать «%1»:
%2</translation>
    </message>
    <message>
        <source>Expulsar</source>
        <translation>Извлечение</translation>
    </message>
    <message>
        <source>No se pudo expulsar «%1»:
%2</source>
        <translation>Не удалось извлечь «%1»:
%2</translation>
    </message>
    <message>
        <source>No se pudo montar «%1»:
%2</source>
        <translation>Не удалось смонтировать «%1»:
%2</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>PrefsDialog</name>
    <message>
        <source>Abrir carpetas y unidades (gestor de archivos)</source>
        <translation>Открытие папок и дисков (файловый менеджер)</translation>
    </message>
    <message>
        <source>Buscar archivos en carpetas y unidades</source>
        <translation>Поиск файлов в папках и на дисках</translation>
    </message>
    <message>
        <source>Direcciones FTP (ftp://)</source>
        <translation>Адреса FTP (ftp://)</translation>
    </message>
    <message>
        <source>Direcciones SFTP (sftp://)</source>
        <translation>Адреса SFTP (sftp://)</translation>
    </message>
    <message>
        <source>Conexiones SSH (ssh://)</source>
        <translation>Подключения SSH (ssh://)</translation>
    </message>
    <message>
        <source>Preferencias</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>Внешний вид</translation>
    </message>
    <message>
        <source>Modo nocturno</source>
        <translation>Ночной режим</translation>
    </message>
    <message>
        <source>Archivos</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Mostrar archivos ocultos (Ctrl+H)</source>
        <translation>Показывать скрытые файлы (Ctrl+H)</translation>
    </message>
    <message>
        <source>Idioma de la interfaz</source>
        <translation>Язык интерфейса</translation>
    </message>
    <message>
        <source>Vista</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Modo de vista inicial</source>
        <translation>Вид при запуске</translation>
    </message>
    <message>
        <source>Detalles (lista con columnas)</source>
        <translation>Таблица (список со столбцами)</translation>
    </message>
    <message>
        <source>Lista compacta</source>
        <translation>Компактный список</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>Значки</translation>
    </message>
    <message>
        <source>Íconos agrupados por fecha</source>
        <translation>Значки, сгруппированные по дате</translation>
    </message>
    <message>
        <source>Tamaño de íconos</source>
        <translation>Размер значков</translation>
    </message>
    <message>
        <source>Ratón</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <source>Abrir archivos y carpetas</source>
        <translation>Открытие файлов и папок</translation>
    </message>
    <message>
        <source>Con doble clic  (recomendado)</source>
        <translation>Двойным щелчком  (рекомендуется)</translation>
    </message>
    <message>
        <source>Con un solo clic</source>
        <translation>Одним щелчком</translation>
    </message>
    <message>
        <source>&lt;i&gt;El clic simple abre el archivo o carpeta de inmediato.
El doble clic permite seleccionar sin abrir.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Одинарный щелчок сразу открывает файл или папку.
Двойной щелчок позволяет выделять без открытия.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Predeterminados</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Usar Tessarine como programa predeterminado para</source>
        <translation>Использовать Tessarine как программу по умолчанию для</translation>
    </message>
    <message>
        <source>Carpetas que piden otros programas</source>
        <translation>Папки, которые запрашивают другие программы</translation>
    </message>
    <message>
        <source>En una pestaña nueva de la ventana abierta (recomendado)</source>
        <translation>В новой вкладке открытого окна (рекомендуется)</translation>
    </message>
    <message>
        <source>En una ventana nueva</source>
        <translation>В новом окне</translation>
    </message>
    <message>
        <source>Al abrir, preguntar si Tessarine no es el gestor de archivos predeterminado</source>
        <translation>При запуске спрашивать, если Tessarine не является файловым менеджером по умолчанию</translation>
    </message>
    <message>
        <source>Ahora: %1</source>
        <translation>Сейчас: %1</translation>
    </message>
    <message>
        <source>No se pudo completar el cambio.</source>
        <translation>Не удалось выполнить изменение.</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Windows no deja que un programa cambie por su cuenta quién abre las direcciones %1: eso sólo lo puede elegir usted, en la Configuración de Windows.</source>
        <translation>Windows не позволяет программе самостоятельно менять, чем открываются адреса %1: это можете выбрать только вы, в параметрах Windows.</translation>
    </message>
    <message>
        <source>Al cerrar este aviso se abre esa página: elija Tessarine en cada una.</source>
        <translation>После закрытия этого сообщения откроется нужная страница: выберите Tessarine для каждого адреса.</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Vista previa — Ombrelune Tessarine</source>
        <translation>Предпросмотр — Ombrelune Tessarine</translation>
    </message>
    <message>
        <source>(ningún archivo)</source>
        <translation>(нет файла)</translation>
    </message>
    <message>
        <source>Vista previa — %1</source>
        <translation>Предпросмотр — %1</translation>
    </message>
    <message>
        <source>Reducir (Ctrl+−)</source>
        <translation>Уменьшить (Ctrl+−)</translation>
    </message>
    <message>
        <source>Ajustar (Ctrl+0)</source>
        <translation>По размеру окна (Ctrl+0)</translation>
    </message>
    <message>
        <source>Ampliar (Ctrl++)</source>
        <translation>Увеличить (Ctrl++)</translation>
    </message>
    <message>
        <source>Copiar al portapapeles (Ctrl+Shift+C)</source>
        <translation>Копировать в буфер обмена (Ctrl+Shift+C)</translation>
    </message>
    <message>
        <source>Anterior (Shift+Enter)</source>
        <translation>Предыдущее совпадение (Shift+Enter)</translation>
    </message>
    <message>
        <source>Siguiente (Enter)</source>
        <translation>Следующее совпадение (Enter)</translation>
    </message>
    <message>
        <source>Buscar en el documento… (Ctrl+F)</source>
        <translation>Найти в документе… (Ctrl+F)</translation>
    </message>
    <message>
        <source>Seleccione un archivo para verlo aquí</source>
        <translation>Выберите файл, чтобы увидеть его здесь</translation>
    </message>
    <message>
        <source>Tipo: %1

Sin vista previa para este formato.</source>
        <translation>Тип: %1

Предпросмотр для этого формата недоступен.</translation>
    </message>
    <message>
        <source>Cargando vista previa…</source>
        <translation>Загрузка предпросмотра…</translation>
    </message>
    <message>
        <source>No se pudo decodificar la imagen.
(%1)</source>
        <translation>Не удалось декодировать изображение.
(%1)</translation>
    </message>
    <message>
        <source>Cargando PDF…</source>
        <translation>Загрузка PDF…</translation>
    </message>
    <message>
        <source>El PDF está protegido con contraseña.</source>
        <translation>PDF защищён паролем.</translation>
    </message>
    <message>
        <source>El PDF usa un cifrado que no se puede abrir.</source>
        <translation>В PDF используется шифрование, которое не удаётся открыть.</translation>
    </message>
    <message>
        <source>El PDF no tiene páginas.</source>
        <translation>В PDF нет страниц.</translation>
    </message>
    <message>
        <source>El archivo no es un PDF válido.</source>
        <translation>Файл не является корректным PDF.</translation>
    </message>
    <message>
        <source>No se pudo leer el texto de este PDF.
(Puede ser un documento escaneado o usar una codificación especial.)</source>
        <translation>Не удалось прочитать текст этого PDF.
(Возможно, это отсканированный документ или в нём используется особая кодировка.)</translation>
    </message>
    <message>
        <source>No se pudo abrir el archivo PDF.</source>
        <translation>Не удалось открыть файл PDF.</translation>
    </message>
    <message>
        <source>%1 — primeras %2 de %3 páginas</source>
        <translation>%1 — первые %2 из %3 страниц</translation>
    </message>
    <message>
        <source>Archivo de Visio binario (.vsd).
Vista previa no disponible para el formato binario heredado.
Guarde como .vsdx para obtener vista previa.</source>
        <translation>Двоичный файл Visio (.vsd).
Предпросмотр для устаревшего двоичного формата недоступен.
Сохраните его как .vsdx, чтобы получить предпросмотр.</translation>
    </message>
    <message>
        <source>No se pudo abrir el archivo.</source>
        <translation>Не удалось открыть файл.</translation>
    </message>
    <message>
        <source>No se pudo leer el documento DOCX.</source>
        <translation>Не удалось прочитать документ DOCX.</translation>
    </message>
    <message>
        <source>No se pudo leer el documento ODF.</source>
        <translation>Не удалось прочитать документ ODF.</translation>
    </message>
    <message>
        <source>El documento DOCX no contiene texto extraíble.</source>
        <translation>В документе DOCX нет текста, который можно извлечь.</translation>
    </message>
    <message>
        <source>El documento ODF no contiene texto extraíble.</source>
        <translation>В документе ODF нет текста, который можно извлечь.</translation>
    </message>
    <message>
        <source>No se pudo abrir el archivo RTF.</source>
        <translation>Не удалось открыть файл RTF.</translation>
    </message>
    <message>
        <source>El archivo RTF no contiene texto extraíble.</source>
        <translation>В файле RTF нет текста, который можно извлечь.</translation>
    </message>
    <message>
        <source>No se pudo extraer contenido del archivo XLSX.</source>
        <translation>Не удалось извлечь содержимое из файла XLSX.</translation>
    </message>
    <message>
        <source>No se pudo leer el archivo PPTX.
(El archivo puede estar dañado o no es un PPTX válido.)</source>
        <translation>Не удалось прочитать файл PPTX.
(Возможно, файл повреждён или не является корректным PPTX.)</translation>
    </message>
    <message>
        <source>Archivo PPTX sin diapositivas legibles.</source>
        <translation>В файле PPTX нет читаемых слайдов.</translation>
    </message>
    <message>
        <source>%1 — primeras %2 de %3 diapositivas</source>
        <translation>%1 — первые %2 из %3 слайдов</translation>
    </message>
    <message>
        <source>Archivo VSDX sin páginas legibles.</source>
        <translation>В файле VSDX нет читаемых страниц.</translation>
    </message>
    <message>
        <source>El archivo VSDX no contiene texto extraíble.</source>
        <translation>В файле VSDX нет текста, который можно извлечь.</translation>
    </message>
    <message>
        <source>El formato .xls binario heredado no tiene vista previa nativa.
Guarde el archivo como .xlsx para obtener vista previa.

O instale catdoc:
%1</source>
        <translation>Для устаревшего двоичного формата .xls нет встроенного предпросмотра.
Сохраните файл как .xlsx, чтобы получить предпросмотр.

Или установите catdoc:
%1</translation>
    </message>
    <message>
        <source>El formato .ppt binario heredado no tiene vista previa visual.
Convierta a .pptx para obtener vista previa completa.

O instale catdoc:
%1</source>
        <translation>Для устаревшего двоичного формата .ppt нет наглядного предпросмотра.
Преобразуйте его в .pptx, чтобы получить полный предпросмотр.

Или установите catdoc:
%1</translation>
    </message>
    <message>
        <source>El formato .doc binario heredado no tiene vista previa nativa.
Guarde el documento como .docx para obtener vista previa.

O instale catdoc:
%1</source>
        <translation>Для устаревшего двоичного формата .doc нет встроенного предпросмотра.
Сохраните документ как .docx, чтобы получить предпросмотр.

Или установите catdoc:
%1</translation>
    </message>
    <message>
        <source>Nombre:     %1
Tipo:       %2 (%3)
Tamaño:     %4
Modificado: %5</source>
        <translation>Имя:       %1
Тип:       %2 (%3)
Размер:    %4
Изменён:   %5</translation>
    </message>
    <message>
        <source>El archivo ZIP está vacío o no se pudo leer.</source>
        <translation>Файл ZIP пуст, или его не удалось прочитать.</translation>
    </message>
    <message>
        <source>Archivo: %1
Tamaño: %2
Tipo: %3

(La lista de contenidos de este formato
no está disponible sin herramientas del sistema.)</source>
        <translation>Архив: %1
Размер: %2
Тип: %3

(Список содержимого этого формата
недоступен без системных инструментов.)</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байт</translation>
    </message>
    <message>
        <source>Propiedades — %1</source>
        <translation>Свойства — %1</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Analizar espacio…</source>
        <translation>Анализ занятого места…</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Ruta:</source>
        <translation>Путь:</translation>
    </message>
    <message>
        <source>Disco o volumen montado</source>
        <translation>Диск или смонтированный том</translation>
    </message>
    <message>
        <source>Carpeta</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Archivo</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Archivo %1</source>
        <translation>Файл %1</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Contando…</source>
        <translation>Подсчёт…</translation>
    </message>
    <message>
        <source>Tamaño:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>En disco:</source>
        <translation>На диске:</translation>
    </message>
    <message>
        <source>Contenido:</source>
        <translation>Содержимое:</translation>
    </message>
    <message>
        <source>Creado:</source>
        <translation>Создан:</translation>
    </message>
    <message>
        <source>Modificado:</source>
        <translation>Изменён:</translation>
    </message>
    <message>
        <source>Último acceso:</source>
        <translation>Последний доступ:</translation>
    </message>
    <message>
        <source>Disco</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>Sistema de archivos:</source>
        <translation>Файловая система:</translation>
    </message>
    <message>
        <source>Capacidad:</source>
        <translation>Ёмкость:</translation>
    </message>
    <message>
        <source>Ocupado:</source>
        <translation>Занято:</translation>
    </message>
    <message>
        <source>Libre:</source>
        <translation>Свободно:</translation>
    </message>
    <message>
        <source>Lugar que el sistema de archivos se guarda para sí: no está ocupado por archivos ni disponible para el usuario.</source>
        <translation>Место, которое файловая система оставляет для себя: оно не занято файлами и недоступно пользователю.</translation>
    </message>
    <message>
        <source>Reservado:</source>
        <translation>Зарезервировано:</translation>
    </message>
    <message>
        <source>Lo que ocupan en el disco los archivos que hay acá, sumados uno por uno. Puede diferir de «Ocupado»: el sistema de archivos guarda además sus propios datos, y en btrfs los subvolúmenes y las instantáneas comparten el mismo disco.</source>
        <translation>Сколько места на диске занимают находящиеся здесь файлы, если сложить их по одному. Может отличаться от значения «Занято»: файловая система хранит ещё и собственные данные, а в btrfs подтома и снимки делят один и тот же диск.</translation>
    </message>
    <message>
        <source>Contado archivo por archivo:</source>
        <translation>Подсчитано по файлам:</translation>
    </message>
    <message>
        <source>Clic en la torta o en la barra para ver qué ocupa el lugar</source>
        <translation>Щёлкните по диаграмме или полосе, чтобы увидеть, что занимает место</translation>
    </message>
    <message>
        <source>subvolumen %1</source>
        <translation>подтом %1</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Ocupado y libre son de todo el disco, que este subvolumen comparte con %1. Lo contado es sólo lo de acá.</source>
        <translation>«Занято» и «Свободно» относятся ко всему диску, который этот подтом делит с %1. Подсчитано только то, что находится здесь.</translation>
    </message>
    <message>
        <source>Contando… %1 hasta ahora</source>
        <translation>Подсчёт… пока %1</translation>
    </message>
    <message>
        <source>%1 elementos hasta ahora</source>
        <translation>Пока элементов: %1</translation>
    </message>
    <message>
        <source>No se pudo leer: falta permiso</source>
        <translation>Не удалось прочитать: нет прав доступа</translation>
    </message>
    <message>
        <source>1 archivo</source>
        <translation>файлов: 1</translation>
    </message>
    <message>
        <source>%1 archivos</source>
        <translation>файлов: %1</translation>
    </message>
    <message>
        <source>1 carpeta</source>
        <translation>папок: 1</translation>
    </message>
    <message>
        <source>%1 carpetas</source>
        <translation>папок: %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Una carpeta no se pudo leer: lo que hay en ella no está sumado.</source>
        <translation>Не удалось прочитать одну папку: её содержимое не учтено.</translation>
    </message>
    <message>
        <source>%1 carpetas no se pudieron leer: lo que hay en ellas no está sumado.</source>
        <translation>Не удалось прочитать папки (%1): их содержимое не учтено.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Дата изменения</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Gráfico vectorial SVG</source>
        <translation>Векторное изображение SVG</translation>
    </message>
    <message>
        <source>Imagen raster%1</source>
        <translation>Растровое изображение%1</translation>
    </message>
    <message>
        <source>Texto enriquecido (RTF)</source>
        <translation>Форматированный текст (RTF)</translation>
    </message>
    <message>
        <source>Texto HTML</source>
        <translation>Текст HTML</translation>
    </message>
    <message>
        <source>Tabla / hoja de cálculo (TSV)</source>
        <translation>Таблица / электронная таблица (TSV)</translation>
    </message>
    <message>
        <source>Tabla / hoja de cálculo (CSV)</source>
        <translation>Таблица / электронная таблица (CSV)</translation>
    </message>
    <message>
        <source>Código fuente</source>
        <translation>Исходный код</translation>
    </message>
    <message>
        <source>Texto plano (%1 caracteres)</source>
        <translation>Обычный текст (символов: %1)</translation>
    </message>
    <message>
        <source>Lista de archivos copiados</source>
        <translation>Список скопированных файлов</translation>
    </message>
    <message>
        <source>Datos binarios (%1)</source>
        <translation>Двоичные данные (%1)</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Сохранить все</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Да для &amp;всех</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Н&amp;ет для всех</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>По умолчанию</translation>
    </message>
</context>
<context>
    <name>QUndoStack</name>
    <message>
        <source>Undo %1</source>
        <translation>Отменить %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Повторить %1</translation>
    </message>
</context>
<context>
    <name>RemoteBackend</name>
    <message>
        <source>Cancelado</source>
        <translation>Отменено</translation>
    </message>
    <message numerus="yes">
        <source>Se omitieron %Ln entrada(s) con nombres no válidos (con «/» o un carácter nulo)</source>
        <translation>
            <numerusform>Пропущен %Ln элемент с недопустимым именем (содержит «/» или нулевой символ)</numerusform>
            <numerusform>Пропущено %Ln элемента с недопустимыми именами (содержат «/» или нулевой символ)</numerusform>
            <numerusform>Пропущено %Ln элементов с недопустимыми именами (содержат «/» или нулевой символ)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 en %2: %3</source>
        <translation>%1 в %2: %3</translation>
    </message>
</context>
<context>
    <name>RemoteChain</name>
    <message>
        <source>La conexión de origen ya está cerrada</source>
        <translation>Исходное подключение уже закрыто</translation>
    </message>
    <message>
        <source>La conexión de destino ya está cerrada</source>
        <translation>Подключение назначения уже закрыто</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta temporal %1</source>
        <translation>Не удалось создать временную папку %1</translation>
    </message>
    <message>
        <source>%1: nombre no válido</source>
        <translation>%1: недопустимое имя</translation>
    </message>
    <message>
        <source>No hay espacio suficiente en %1: hacen falta %2 y hay %3</source>
        <translation>Недостаточно места на %1: требуется %2, доступно %3</translation>
    </message>
    <message>
        <source>%1: queda fuera de la carpeta de destino</source>
        <translation>%1: находится за пределами папки назначения</translation>
    </message>
    <message>
        <source>Cancelado</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>no hay un nombre libre</source>
        <translation>нет свободного имени</translation>
    </message>
    <message>
        <source>Preparando la copia…</source>
        <translation>Подготовка к копированию…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Копирование</translation>
    </message>
    <message>
        <source>Copiando %1 (%2 de %3)…</source>
        <translation>Копирование %1 (%2 из %3)…</translation>
    </message>
    <message>
        <source>No se pudieron copiar:
%1</source>
        <translation>Не удалось скопировать:
%1</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>RenameDialog</name>
    <message>
        <source>Renombrar</source>
        <translation>Переименование</translation>
    </message>
    <message>
        <source>Nuevo nombre:</source>
        <translation>Новое имя:</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Le está quitando la extensión «%1». El sistema puede dejar de saber con qué programa abrirlo.</source>
        <translation>Вы удаляете расширение «%1». Система может перестать понимать, какой программой открывать этот файл.</translation>
    </message>
    <message>
        <source>Le está agregando la extensión «%1», y el archivo no cambia de contenido por eso.</source>
        <translation>Вы добавляете расширение «%1»; содержимое файла от этого не меняется.</translation>
    </message>
    <message>
        <source>Está cambiando la extensión de «%1» a «%2». El contenido del archivo no cambia, y puede dejar de abrirse con el programa que le corresponde.</source>
        <translation>Вы меняете расширение с «%1» на «%2». Содержимое файла не меняется, и он может перестать открываться подходящей программой.</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>La carpeta de búsqueda no existe: %1</source>
        <translation>Папка поиска не существует: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el nombre: %1</source>
        <translation>Недопустимое регулярное выражение в имени: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el contenido: %1</source>
        <translation>Недопустимое регулярное выражение в содержимом: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en los metadatos: %1</source>
        <translation>Недопустимое регулярное выражение в метаданных: %1</translation>
    </message>
    <message>
        <source>Lista de extensiones inválida: %1</source>
        <translation>Недопустимый список расширений: %1</translation>
    </message>
    <message>
        <source>El tamaño mínimo es mayor que el máximo.</source>
        <translation>Минимальный размер больше максимального.</translation>
    </message>
    <message>
        <source>La fecha inicial es posterior a la final.</source>
        <translation>Начальная дата позже конечной.</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Buscar archivos</source>
        <translation>Поиск файлов</translation>
    </message>
    <message>
        <source>Criterios de búsqueda</source>
        <translation>Условия поиска</translation>
    </message>
    <message>
        <source>Nombre (comodines):</source>
        <translation>Имя (шаблоны):</translation>
    </message>
    <message>
        <source>Extensiones:</source>
        <translation>Расширения:</translation>
    </message>
    <message>
        <source>Contenido:</source>
        <translation>Содержимое:</translation>
    </message>
    <message>
        <source>Metadatos:</source>
        <translation>Метаданные:</translation>
    </message>
    <message>
        <source>Directorio:</source>
        <translation>Папка:</translation>
    </message>
    <message>
        <source>Tamaño:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>Modificado:</source>
        <translation>Изменён:</translation>
    </message>
    <message>
        <source>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</source>
        <translation>*.cpp;*.h  /  фото_?.jpg  /  *.{jpg,png}</translation>
    </message>
    <message>
        <source>Una o varias extensiones separadas por comas, con comodines si hace falta. Se suman al filtro del nombre.</source>
        <translation>Одно или несколько расширений через запятую, при необходимости с подстановочными знаками. Добавляются к фильтру по имени.</translation>
    </message>
    <message>
        <source>Texto dentro del archivo...</source>
        <translation>Текст внутри файла...</translation>
    </message>
    <message>
        <source>Autor, título, cámara, artista...</source>
        <translation>Автор, название, камера, исполнитель...</translation>
    </message>
    <message>
        <source>Busca en lo que el archivo dice de sí mismo: autor y título de documentos y PDF, cámara y fecha de las fotos, artista y álbum de la música. No distingue mayúsculas.</source>
        <translation>Поиск по сведениям, которые файл хранит о себе: автор и название документов и PDF, камера и дата фотографий, исполнитель и альбом музыки. Регистр букв не учитывается.</translation>
    </message>
    <message>
        <source>sin límite</source>
        <translation>без ограничения</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>байт</translation>
    </message>
    <message>
        <source>entre</source>
        <translation>между</translation>
    </message>
    <message>
        <source>Buscar en subcarpetas</source>
        <translation>Искать во вложенных папках</translation>
    </message>
    <message>
        <source>Incluir archivos ocultos</source>
        <translation>Включать скрытые файлы</translation>
    </message>
    <message>
        <source>Incluir carpetas</source>
        <translation>Включать папки</translation>
    </message>
    <message>
        <source>También muestra las carpetas cuyo nombre coincida. No se aplica al buscar por contenido, tamaño, extensión o metadatos.</source>
        <translation>Показывать также папки с подходящим именем. Не действует при поиске по содержимому, размеру, расширению или метаданным.</translation>
    </message>
    <message>
        <source>Usar expresión regular (nombre, contenido y metadatos)</source>
        <translation>Регулярные выражения (имя, содержимое и метаданные)</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>…</source>
        <translation>…</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Ruta</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Изменён</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>El tamaño debe ser un número entero de bytes: %1</source>
        <translation>Размер должен быть целым числом байт: %1</translation>
    </message>
    <message>
        <source>Buscando...</source>
        <translation>Поиск...</translation>
    </message>
    <message numerus="yes">
        <source>Buscando... %Ln encontrado(s)</source>
        <translation>
            <numerusform>Поиск... найден %Ln</numerusform>
            <numerusform>Поиск... найдено %Ln</numerusform>
            <numerusform>Поиск... найдено %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>La búsqueda falló tras %Ln resultado(s).</source>
        <translation>
            <numerusform>Поиск прерван ошибкой после %Ln результата.</numerusform>
            <numerusform>Поиск прерван ошибкой после %Ln результатов.</numerusform>
            <numerusform>Поиск прерван ошибкой после %Ln результатов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Detenido: %Ln resultado(s).</source>
        <translation>
            <numerusform>Остановлено: %Ln результат.</numerusform>
            <numerusform>Остановлено: %Ln результата.</numerusform>
            <numerusform>Остановлено: %Ln результатов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s) encontrado(s).</source>
        <translation>
            <numerusform>Найден %Ln результат.</numerusform>
            <numerusform>Найдено %Ln результата.</numerusform>
            <numerusform>Найдено %Ln результатов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No se pudieron leer %Ln carpeta(s).</source>
        <translation>
            <numerusform>Не удалось прочитать %Ln папку.</numerusform>
            <numerusform>Не удалось прочитать %Ln папки.</numerusform>
            <numerusform>Не удалось прочитать %Ln папок.</numerusform>
        </translation>
    </message>
    <message>
        <source>Seleccionar directorio</source>
        <translation>Выбор папки</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Abrir con</source>
        <translation>Открыть с помощью</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation>Копировать путь</translation>
    </message>
    <message>
        <source>Copiar nombre</source>
        <translation>Копировать имя</translation>
    </message>
    <message>
        <source>Enviar a la papelera</source>
        <translation>Переместить в корзину</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Удалить безвозвратно</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Переименовать</translation>
    </message>
    <message numerus="yes">
        <source>Renombrar %Ln elementos…</source>
        <translation>
            <numerusform>Переименовать %Ln элемент…</numerusform>
            <numerusform>Переименовать %Ln элемента…</numerusform>
            <numerusform>Переименовать %Ln элементов…</numerusform>
        </translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>¿Enviar a la papelera «%1»?</source>
        <translation>Переместить «%1» в корзину?</translation>
    </message>
    <message numerus="yes">
        <source>¿Enviar a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>Переместить %Ln элемент в корзину?</numerusform>
            <numerusform>Переместить %Ln элемента в корзину?</numerusform>
            <numerusform>Переместить %Ln элементов в корзину?</numerusform>
        </translation>
    </message>
    <message>
        <source>Sí</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Ya existe «%1» en esa carpeta. Elija otro nombre.</source>
        <translation>«%1» уже есть в этой папке. Выберите другое имя.</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>SftpBackend</name>
    <message>
        <source>no existe</source>
        <translation>не существует</translation>
    </message>
    <message>
        <source>permiso denegado</source>
        <translation>доступ запрещён</translation>
    </message>
    <message>
        <source>ya existe</source>
        <translation>уже существует</translation>
    </message>
    <message>
        <source>no hay espacio en el servidor</source>
        <translation>на сервере нет места</translation>
    </message>
    <message>
        <source>la carpeta no está vacía</source>
        <translation>папка не пуста</translation>
    </message>
    <message>
        <source>no es una carpeta</source>
        <translation>это не папка</translation>
    </message>
    <message>
        <source>el servidor rechazó la operación</source>
        <translation>сервер отказался выполнить операцию</translation>
    </message>
    <message>
        <source>No se pudo listar</source>
        <translation>Не удалось получить список</translation>
    </message>
    <message>
        <source>No se puede escribir: %1</source>
        <translation>Запись невозможна: %1</translation>
    </message>
    <message>
        <source>No se pudo abrir</source>
        <translation>Не удалось открыть</translation>
    </message>
    <message>
        <source>Error al descargar</source>
        <translation>Ошибка скачивания</translation>
    </message>
    <message>
        <source>No se puede leer: %1</source>
        <translation>Чтение невозможно: %1</translation>
    </message>
    <message>
        <source>No se pudo reemplazar</source>
        <translation>Не удалось заменить</translation>
    </message>
    <message>
        <source>es una carpeta</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>No se pudo crear</source>
        <translation>Не удалось создать</translation>
    </message>
    <message>
        <source>Error al subir</source>
        <translation>Ошибка загрузки на сервер</translation>
    </message>
    <message>
        <source>No se pudo renombrar</source>
        <translation>Не удалось переименовать</translation>
    </message>
    <message>
        <source>No se pudo eliminar</source>
        <translation>Не удалось удалить</translation>
    </message>
    <message>
        <source>Lo subido quedó en %1.</source>
        <translation>Загруженные данные остались в %1.</translation>
    </message>
    <message>
        <source>El archivo anterior quedó en %1.</source>
        <translation>Прежний файл остался в %1.</translation>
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
        <translation>GiB = %1 байт (основание 1024) · GB = %2 байт (основание 1000)</translation>
    </message>
</context>
<context>
    <name>SshFileCommands</name>
    <message numerus="yes">
        <source>Copiado: %Ln elemento(s). Péguelo en un panel local para bajarlo.</source>
        <translation>
            <numerusform>Скопирован %Ln элемент. Вставьте его в локальную панель, чтобы скачать.</numerusform>
            <numerusform>Скопировано %Ln элемента. Вставьте их в локальную панель, чтобы скачать.</numerusform>
            <numerusform>Скопировано %Ln элементов. Вставьте их в локальную панель, чтобы скачать.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln elementos</source>
        <translation>
            <numerusform>%Ln элемент</numerusform>
            <numerusform>%Ln элемента</numerusform>
            <numerusform>%Ln элементов</numerusform>
        </translation>
    </message>
    <message>
        <source>¿Eliminar %1 del servidor? Las carpetas se borran con todo su contenido. No hay papelera: no se puede deshacer.</source>
        <translation>Удалить %1 с сервера? Папки удаляются вместе со всем содержимым. Корзины нет: это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Переименование</translation>
    </message>
    <message>
        <source>Nuevo nombre:</source>
        <translation>Новое имя:</translation>
    </message>
    <message>
        <source>El nombre no puede tener «/».</source>
        <translation>Имя не может содержать «/».</translation>
    </message>
</context>
<context>
    <name>SshOpenedFiles</name>
    <message>
        <source>El servidor dio un nombre que no se puede usar: «%1»</source>
        <translation>Сервер передал имя, которое нельзя использовать: «%1»</translation>
    </message>
    <message>
        <source>No se pudo preparar una carpeta privada para la copia de %1</source>
        <translation>Не удалось подготовить личную папку для копии %1</translation>
    </message>
    <message>
        <source>Bajando %1…</source>
        <translation>Скачивание %1…</translation>
    </message>
    <message>
        <source>Bajado: %1</source>
        <translation>Скачано: %1</translation>
    </message>
    <message>
        <source>Se guardaron cambios en «%1». ¿Subirlos al servidor?</source>
        <translation>Изменения в «%1» сохранены. Загрузить их на сервер?</translation>
    </message>
    <message>
        <source>Subiendo %1…</source>
        <translation>Загрузка %1 на сервер…</translation>
    </message>
    <message>
        <source>Subido: %1</source>
        <translation>Загружено на сервер: %1</translation>
    </message>
</context>
<context>
    <name>SshPanel</name>
    <message>
        <source>Conectando a %1@%2%3…</source>
        <translation>Подключение к %1@%2%3…</translation>
    </message>
    <message>
        <source>Desconectado</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Conectado a %1@%2%3</source>
        <translation>Подключено к %1@%2%3</translation>
    </message>
    <message>
        <source>%1 — puede reconectar</source>
        <translation>%1 — можно переподключиться</translation>
    </message>
    <message>
        <source>Servidor SSH desconocido: %1</source>
        <translation>Неизвестный SSH-сервер: %1</translation>
    </message>
    <message>
        <source>Es la primera vez que se conecta a %1, así que no se puede confirmar que sea el servidor correcto.</source>
        <translation>Вы подключаетесь к %1 впервые, поэтому нельзя подтвердить, что это нужный сервер.</translation>
    </message>
    <message>
        <source>Huella de la clave %1:
%2

Compárela con la del servidor (allí: ssh-keygen -lf /etc/ssh/ssh_host_%3_key.pub). ¿Confiar en este servidor y recordar su clave?</source>
        <translation>Отпечаток ключа %1:
%2

Сравните его с отпечатком на сервере (там: ssh-keygen -lf /etc/ssh/ssh_host_%3_key.pub). Доверять этому серверу и запомнить его ключ?</translation>
    </message>
    <message>
        <source>Frase de paso — %1</source>
        <translation>Парольная фраза — %1</translation>
    </message>
    <message>
        <source>La frase de paso no abre la clave %1. Escríbala de nuevo:</source>
        <translation>Парольная фраза не подходит к ключу %1. Введите её ещё раз:</translation>
    </message>
    <message>
        <source>La clave %1 está protegida. Escriba su frase de paso:</source>
        <translation>Ключ %1 защищён. Введите его парольную фразу:</translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation>Подключиться</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Los servidores intermedios forman un círculo.</source>
        <translation>Промежуточные серверы образуют цикл.</translation>
    </message>
    <message>
        <source>El servidor intermedio que se eligió para %1 ya no existe. Elija otro en Servidores SSH.</source>
        <translation>Промежуточный сервер, выбранный для %1, больше не существует. Выберите другой в окне «Серверы SSH».</translation>
    </message>
    <message>
        <source>Demasiados servidores intermedios en cadena.</source>
        <translation>Слишком длинная цепочка промежуточных серверов.</translation>
    </message>
    <message>
        <source> vía %1</source>
        <translation> через %1</translation>
    </message>
    <message>
        <source>Reconectar</source>
        <translation>Переподключиться</translation>
    </message>
    <message>
        <source>Desconectar</source>
        <translation>Отключиться</translation>
    </message>
    <message>
        <source>Eventos de la conexión</source>
        <translation>События подключения</translation>
    </message>
    <message>
        <source>Carpeta de arriba</source>
        <translation>Родительская папка</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>Subir archivos…</source>
        <translation>Загрузить файлы…</translation>
    </message>
    <message>
        <source>Descargar en…</source>
        <translation>Скачать в…</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Терминал</translation>
    </message>
    <message>
        <source>Túneles</source>
        <translation>Туннели</translation>
    </message>
    <message>
        <source>Ruta en el servidor</source>
        <translation>Путь на сервере</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Изменён</translation>
    </message>
    <message>
        <source>Permisos</source>
        <translation>Права доступа</translation>
    </message>
    <message>
        <source>Listando %1…</source>
        <translation>Получение списка %1…</translation>
    </message>
    <message>
        <source>SFTP: listado de %1 recibido</source>
        <translation>SFTP: список %1 получен</translation>
    </message>
    <message>
        <source>SFTP: %1</source>
        <translation>SFTP: %1</translation>
    </message>
    <message>
        <source>Enlace</source>
        <translation>Ссылка</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %Ln elemento(s)</source>
        <translation>
            <numerusform>%1 — %Ln элемент</numerusform>
            <numerusform>%1 — %Ln элемента</numerusform>
            <numerusform>%1 — %Ln элементов</numerusform>
        </translation>
    </message>
    <message>
        <source>Carpeta personal (%1)</source>
        <translation>Домашняя папка (%1)</translation>
    </message>
    <message>
        <source>Raíz (/)</source>
        <translation>Корень (/)</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>El nombre no puede tener «/».</source>
        <translation>Имя не может содержать «/».</translation>
    </message>
    <message>
        <source>Abrir carpeta</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Vista previa</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Copiar la ruta</source>
        <translation>Копировать путь</translation>
    </message>
    <message>
        <source>Subir carpeta…</source>
        <translation>Загрузить папку…</translation>
    </message>
    <message>
        <source>Abrir la terminal aquí</source>
        <translation>Открыть терминал здесь</translation>
    </message>
    <message>
        <source>Local %1:%2 → %3:%4</source>
        <translation>Локальный %1:%2 → %3:%4</translation>
    </message>
    <message>
        <source>Remoto %1:%2 (servidor) → %3:%4</source>
        <translation>Удалённый %1:%2 (сервер) → %3:%4</translation>
    </message>
    <message>
        <source>Proxy SOCKS %1:%2</source>
        <translation>SOCKS-прокси %1:%2</translation>
    </message>
    <message numerus="yes">
        <source>abierto, %Ln conexión(es)</source>
        <translation>
            <numerusform>открыт, %Ln соединение</numerusform>
            <numerusform>открыт, %Ln соединения</numerusform>
            <numerusform>открыт, %Ln соединений</numerusform>
        </translation>
    </message>
    <message>
        <source>no se pudo abrir</source>
        <translation>не удалось открыть</translation>
    </message>
    <message>
        <source>Estado de los túneles…</source>
        <translation>Состояние туннелей…</translation>
    </message>
    <message>
        <source>Túnel «%1»: %2</source>
        <translation>Туннель «%1»: %2</translation>
    </message>
    <message>
        <source>Túneles — %1</source>
        <translation>Туннели — %1</translation>
    </message>
    <message>
        <source>Túnel</source>
        <translation>Туннель</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Activas</source>
        <translation>Активные</translation>
    </message>
    <message>
        <source>En total</source>
        <translation>Всего</translation>
    </message>
    <message>
        <source>Rechazadas</source>
        <translation>Отклонённые</translation>
    </message>
    <message>
        <source>Enviado</source>
        <translation>Отправлено</translation>
    </message>
    <message>
        <source>Recibido</source>
        <translation>Получено</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Abierto</source>
        <translation>Открыт</translation>
    </message>
    <message>
        <source>Cerrado</source>
        <translation>Закрыт</translation>
    </message>
    <message>
        <source>La consola terminó. Pulse Intro para abrir otra.</source>
        <translation>Сеанс консоли завершён. Нажмите Enter, чтобы открыть новый.</translation>
    </message>
    <message>
        <source>%1. Pulse Intro para abrir otra consola.</source>
        <translation>%1. Нажмите Enter, чтобы открыть новую консоль.</translation>
    </message>
    <message>
        <source>Descargar en</source>
        <translation>Скачать в</translation>
    </message>
    <message>
        <source>Subir archivos</source>
        <translation>Загрузить файлы</translation>
    </message>
    <message>
        <source>Subir carpeta</source>
        <translation>Загрузить папку</translation>
    </message>
</context>
<context>
    <name>SshServerDialog</name>
    <message>
        <source>Servidores SSH</source>
        <translation>Серверы SSH</translation>
    </message>
    <message>
        <source>No se pudo descifrar la contraseña del proxy «%1». Escríbala de nuevo.</source>
        <translation>Не удалось расшифровать пароль прокси «%1». Введите его ещё раз.</translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Duplicar</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Ej.: Mi VPS</source>
        <translation>Например: Мой VPS</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Ej.: servidor.example.com o 192.0.2.10</source>
        <translation>Например: server.example.com или 192.0.2.10</translation>
    </message>
    <message>
        <source>Servidor:</source>
        <translation>Сервер:</translation>
    </message>
    <message>
        <source>Puerto:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Ej.: root</source>
        <translation>Например: root</translation>
    </message>
    <message>
        <source>Usuario:</source>
        <translation>Пользователь:</translation>
    </message>
    <message>
        <source>La carpeta que se muestra al entrar; ~ es la carpeta personal en el servidor.</source>
        <translation>Папка, которая открывается после входа; ~ — домашняя папка на сервере.</translation>
    </message>
    <message>
        <source>Carpeta inicial:</source>
        <translation>Начальная папка:</translation>
    </message>
    <message>
        <source>Entrar primero a otro servidor guardado y llegar a éste a través de él (como ssh -J), por ejemplo cuando éste no se ve desde internet. La clave de éste se verifica igual que en una conexión directa.</source>
        <translation>Сначала войти на другой сохранённый сервер и подключиться к этому через него (как ssh -J), например если этот сервер не виден из интернета. Ключ этого сервера проверяется так же, как при прямом подключении.</translation>
    </message>
    <message>
        <source>Pasar por:</source>
        <translation>Через сервер:</translation>
    </message>
    <message>
        <source>Abrir la terminal al conectar</source>
        <translation>Открывать терминал при подключении</translation>
    </message>
    <message>
        <source>Conexión</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Automática: agente SSH y claves de ~/.ssh</source>
        <translation>Автоматически: агент SSH и ключи из ~/.ssh</translation>
    </message>
    <message>
        <source>Clave elegida</source>
        <translation>Выбранный ключ</translation>
    </message>
    <message>
        <source>Contraseña</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Forma de entrar:</source>
        <translation>Способ входа:</translation>
    </message>
    <message>
        <source>Ej.: ~/.ssh/mi_clave</source>
        <translation>Например: ~/.ssh/my_key</translation>
    </message>
    <message>
        <source>Elegir el archivo de la clave privada</source>
        <translation>Выбрать файл закрытого ключа</translation>
    </message>
    <message>
        <source>Archivo de clave:</source>
        <translation>Файл ключа:</translation>
    </message>
    <message>
        <source>Frase de paso:</source>
        <translation>Парольная фраза:</translation>
    </message>
    <message>
        <source>Contraseña:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Guardar la contraseña y la frase de paso, cifradas con la contraseña maestra</source>
        <translation>Сохранить пароль и парольную фразу, зашифровав их мастер-паролем</translation>
    </message>
    <message>
        <source>Autenticación</source>
        <translation>Аутентификация</translation>
    </message>
    <message>
        <source>Túneles que viajan cifrados por la conexión SSH: locales (un puerto de esta computadora llega a un servicio del servidor), remotos (al revés) y dinámicos (un proxy SOCKS que sale a internet desde el servidor).</source>
        <translation>Туннели, по которым данные идут в зашифрованном виде через SSH-подключение: локальные (порт этого компьютера ведёт к службе на сервере), удалённые (наоборот) и динамические (SOCKS-прокси, который выходит в интернет с сервера).</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Escucha en</source>
        <translation>Прослушивание</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Назначение</translation>
    </message>
    <message>
        <source>Al conectar</source>
        <translation>При подключении</translation>
    </message>
    <message>
        <source>Agregar túnel…</source>
        <translation>Добавить туннель…</translation>
    </message>
    <message>
        <source>Editar…</source>
        <translation>Изменить…</translation>
    </message>
    <message>
        <source>Quitar túnel</source>
        <translation>Удалить туннель</translation>
    </message>
    <message>
        <source>Túneles</source>
        <translation>Туннели</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation>Подключиться</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Guardada (cifrada)</source>
        <translation>Сохранён (зашифрован)</translation>
    </message>
    <message>
        <source>Si hace falta, se pide al conectar</source>
        <translation>При необходимости запрашивается при подключении</translation>
    </message>
    <message>
        <source>Se prueban el agente SSH y las claves id_ed25519, id_ecdsa e id_rsa de ~/.ssh; si alguna está protegida, se pide su frase de paso. La contraseña es opcional, por si el servidor la acepta.</source>
        <translation>Используются агент SSH и ключи id_ed25519, id_ecdsa и id_rsa из ~/.ssh; если ключ защищён, запрашивается его парольная фраза. Пароль указывать не обязательно — на случай, если сервер его принимает.</translation>
    </message>
    <message>
        <source>La clave privada con la que entrar, de cualquier nombre. Si está protegida y la frase de paso no está guardada, se pide al conectar.</source>
        <translation>Закрытый ключ для входа, с любым именем файла. Если он защищён, а парольная фраза не сохранена, она запрашивается при подключении.</translation>
    </message>
    <message>
        <source>Muchos servidores no aceptan contraseña (por ejemplo, root sólo con clave).</source>
        <translation>Многие серверы не принимают пароли (например, root — только по ключу).</translation>
    </message>
    <message>
        <source>Elegir la clave privada</source>
        <translation>Выбор закрытого ключа</translation>
    </message>
    <message>
        <source>(nada: conexión directa)</source>
        <translation>(нет: прямое подключение)</translation>
    </message>
    <message>
        <source>(un servidor que ya no existe)</source>
        <translation>(сервер, которого больше нет)</translation>
    </message>
    <message>
        <source>Remoto</source>
        <translation>Удалённый</translation>
    </message>
    <message>
        <source>Proxy SOCKS</source>
        <translation>SOCKS-прокси</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Локальный</translation>
    </message>
    <message>
        <source>libre</source>
        <translation>любой</translation>
    </message>
    <message>
        <source>(lo que pida cada programa)</source>
        <translation>(тот, что запросит программа)</translation>
    </message>
    <message>
        <source>Sí</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Hay cambios sin guardar en «%1».</source>
        <translation>В «%1» есть несохранённые изменения.</translation>
    </message>
    <message>
        <source>Descartar</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Falta el servidor.</source>
        <translation>Не указан сервер.</translation>
    </message>
    <message>
        <source>Falta el usuario.</source>
        <translation>Не указан пользователь.</translation>
    </message>
    <message>
        <source>No se encuentra el archivo de la clave: %1</source>
        <translation>Файл ключа не найден: %1</translation>
    </message>
    <message>
        <source>Túnel %1: %2</source>
        <translation>Туннель %1: %2</translation>
    </message>
    <message>
        <source>Dos túneles escuchan en el mismo puerto, %1.</source>
        <translation>Два туннеля прослушивают один и тот же порт: %1.</translation>
    </message>
    <message>
        <source>Servidor «%1» guardado.</source>
        <translation>Сервер «%1» сохранён.</translation>
    </message>
    <message>
        <source>%1 (copia)</source>
        <translation>%1 (копия)</translation>
    </message>
    <message>
        <source>¿Eliminar el servidor «%1»?</source>
        <translation>Удалить сервер «%1»?</translation>
    </message>
    <message>
        <source>No se pudo descifrar la contraseña guardada. Escríbala de nuevo.</source>
        <translation>Не удалось расшифровать сохранённый пароль. Введите его ещё раз.</translation>
    </message>
    <message>
        <source>No se pudo descifrar la frase de paso guardada. Escríbala de nuevo.</source>
        <translation>Не удалось расшифровать сохранённую парольную фразу. Введите её ещё раз.</translation>
    </message>
</context>
<context>
    <name>SshSession</name>
    <message>
        <source>Conexión cerrada</source>
        <translation>Соединение закрыто</translation>
    </message>
    <message>
        <source>Error de conexión SSH</source>
        <translation>Ошибка SSH-подключения</translation>
    </message>
    <message>
        <source>Se perdió la conexión: %1</source>
        <translation>Соединение потеряно: %1</translation>
    </message>
    <message>
        <source>el servidor cerró el canal</source>
        <translation>сервер закрыл канал</translation>
    </message>
    <message>
        <source>Se perdió la conexión: el servidor no responde</source>
        <translation>Соединение потеряно: сервер не отвечает</translation>
    </message>
    <message>
        <source>Abriendo el canal SFTP…</source>
        <translation>Открытие канала SFTP…</translation>
    </message>
    <message>
        <source>El servidor no ofrece SFTP: %1</source>
        <translation>Сервер не поддерживает SFTP: %1</translation>
    </message>
    <message>
        <source>Canal SFTP abierto; carpeta personal: %1</source>
        <translation>Канал SFTP открыт; домашняя папка: %1</translation>
    </message>
    <message>
        <source>Negociando la conexión SSH…</source>
        <translation>Согласование параметров SSH-подключения…</translation>
    </message>
    <message>
        <source>Falló la negociación SSH: %1</source>
        <translation>Ошибка согласования SSH: %1</translation>
    </message>
    <message>
        <source>Negociado con %1 (intercambio %2, cifrado %3)</source>
        <translation>Параметры согласованы с %1 (обмен ключами %2, шифр %3)</translation>
    </message>
    <message>
        <source>Clave del servidor: %1 %2</source>
        <translation>Ключ сервера: %1 %2</translation>
    </message>
    <message>
        <source>La clave del servidor es la conocida</source>
        <translation>Ключ сервера совпадает с известным</translation>
    </message>
    <message>
        <source>Autenticándose como %1…</source>
        <translation>Аутентификация как %1…</translation>
    </message>
    <message>
        <source>Acceso denegado: el servidor no aceptó ninguna clave ni la contraseña</source>
        <translation>Доступ запрещён: сервер не принял ни один ключ, ни пароль</translation>
    </message>
    <message>
        <source>Buscando la dirección de %1…</source>
        <translation>Поиск адреса %1…</translation>
    </message>
    <message>
        <source>No se pudo resolver el servidor %1: %2</source>
        <translation>Не удалось разрешить имя сервера %1: %2</translation>
    </message>
    <message>
        <source>Abriendo la conexión TCP con %1, puerto %2…</source>
        <translation>Открытие TCP-соединения с %1, порт %2…</translation>
    </message>
    <message>
        <source>Tiempo de espera agotado</source>
        <translation>Время ожидания истекло</translation>
    </message>
    <message>
        <source>Conexión TCP establecida con %1</source>
        <translation>TCP-соединение с %1 установлено</translation>
    </message>
    <message>
        <source>No se pudo llegar a %1:%2 por el servidor intermedio: %3</source>
        <translation>Не удалось достичь %1:%2 через промежуточный сервер: %3</translation>
    </message>
    <message>
        <source>No se pudo conectar con %1:%2: %3</source>
        <translation>Не удалось подключиться к %1:%2: %3</translation>
    </message>
    <message>
        <source>El servidor no presentó una clave válida</source>
        <translation>Сервер не предъявил действительный ключ</translation>
    </message>
    <message>
        <source>¡La clave del servidor %1 cambió! Puede ser un intento de suplantación (ataque de intermediario). No se conectó. Si el cambio es legítimo, borre la línea de ese servidor en %2.</source>
        <translation>Ключ сервера %1 изменился! Возможно, это попытка подмены (атака «человек посередине»). Подключение не выполнено. Если изменение законно, удалите строку этого сервера в %2.</translation>
    </message>
    <message>
        <source>El servidor no pidió autenticación</source>
        <translation>Сервер не запросил аутентификацию</translation>
    </message>
    <message>
        <source>El servidor acepta: %1</source>
        <translation>Сервер принимает: %1</translation>
    </message>
    <message>
        <source>Probando las claves del agente SSH…</source>
        <translation>Проверка ключей агента SSH…</translation>
    </message>
    <message>
        <source>Autenticado con una clave del agente SSH</source>
        <translation>Аутентификация выполнена ключом агента SSH</translation>
    </message>
    <message>
        <source>Probando la clave %1…</source>
        <translation>Проверка ключа %1…</translation>
    </message>
    <message>
        <source>Autenticado con la clave %1</source>
        <translation>Аутентификация выполнена ключом %1</translation>
    </message>
    <message>
        <source>El servidor no aceptó esa clave</source>
        <translation>Сервер не принял этот ключ</translation>
    </message>
    <message>
        <source>La clave está protegida y ninguna frase de paso la abrió</source>
        <translation>Ключ защищён, и ни одна парольная фраза к нему не подошла</translation>
    </message>
    <message>
        <source>No hay contraseña para probar</source>
        <translation>Нет пароля для проверки</translation>
    </message>
    <message>
        <source>Probando la contraseña…</source>
        <translation>Проверка пароля…</translation>
    </message>
    <message>
        <source>Autenticado con la contraseña</source>
        <translation>Аутентификация выполнена паролем</translation>
    </message>
    <message>
        <source>El servidor no aceptó la contraseña</source>
        <translation>Сервер не принял пароль</translation>
    </message>
    <message>
        <source>Probando la contraseña por teclado interactivo…</source>
        <translation>Проверка пароля через интерактивный ввод с клавиатуры…</translation>
    </message>
    <message>
        <source>Autenticado por teclado interactivo</source>
        <translation>Аутентификация выполнена через интерактивный ввод с клавиатуры</translation>
    </message>
    <message>
        <source>Conectando con %1@%2:%3…</source>
        <translation>Подключение к %1@%2:%3…</translation>
    </message>
    <message>
        <source>Conectado a %1@%2:%3</source>
        <translation>Подключено к %1@%2:%3</translation>
    </message>
    <message>
        <source>Servidor desconocido: se pide al usuario que confirme su clave</source>
        <translation>Неизвестный сервер: пользователя просят подтвердить его ключ</translation>
    </message>
    <message>
        <source>La clave %1 está protegida: se pide la frase de paso</source>
        <translation>Ключ %1 защищён: запрашивается парольная фраза</translation>
    </message>
    <message>
        <source>El usuario aceptó la clave del servidor</source>
        <translation>Пользователь принял ключ сервера</translation>
    </message>
    <message>
        <source>Conexión cancelada: no se aceptó la clave del servidor</source>
        <translation>Подключение отменено: ключ сервера не принят</translation>
    </message>
    <message>
        <source>Se ingresó la frase de paso</source>
        <translation>Парольная фраза введена</translation>
    </message>
    <message>
        <source>Conexión cancelada: falta la frase de paso de la clave</source>
        <translation>Подключение отменено: не введена парольная фраза ключа</translation>
    </message>
    <message>
        <source>Un servidor no puede ser su propio intermedio</source>
        <translation>Сервер не может быть промежуточным для самого себя</translation>
    </message>
    <message>
        <source>No se pudo entrar al servidor intermedio %1: %2</source>
        <translation>Не удалось войти на промежуточный сервер %1: %2</translation>
    </message>
    <message>
        <source>(sin dirección)</source>
        <translation>(без адреса)</translation>
    </message>
    <message>
        <source>no tiene un servidor configurado</source>
        <translation>для него не настроен сервер</translation>
    </message>
    <message>
        <source>Se pasa por el servidor intermedio %1</source>
        <translation>Подключение через промежуточный сервер %1</translation>
    </message>
    <message>
        <source>El servidor intermedio no abrió el camino: %1</source>
        <translation>Промежуточный сервер не открыл маршрут: %1</translation>
    </message>
    <message>
        <source>El servidor no acepta la clave RSA %1 firmada con SHA-1 (ssh-rsa), la única firma RSA de este programa: use una clave Ed25519 o ECDSA, o permita ssh-rsa en ese servidor</source>
        <translation>Сервер не принимает ключ RSA %1 с подписью SHA-1 (ssh-rsa), единственной подписью RSA, которую создаёт эта программа: используйте ключ Ed25519 или ECDSA либо разрешите ssh-rsa на этом сервере</translation>
    </message>
    <message>
        <source>Acceso denegado: el servidor no acepta claves RSA firmadas con SHA-1 (ssh-rsa), la única firma RSA de este programa. Use una clave Ed25519 o ECDSA, o permita ssh-rsa en ese servidor.</source>
        <translation>Доступ запрещён: сервер не принимает ключи RSA с подписью SHA-1 (ssh-rsa), единственной подписью RSA, которую создаёт эта программа. Используйте ключ Ed25519 или ECDSA либо разрешите ssh-rsa на этом сервере.</translation>
    </message>
    <message>
        <source>«%1» del agente SSH</source>
        <translation>«%1» из агента SSH</translation>
    </message>
</context>
<context>
    <name>SshShell</name>
    <message>
        <source>El servidor no abrió un canal</source>
        <translation>Сервер не открыл канал</translation>
    </message>
    <message>
        <source>El servidor no dio una terminal</source>
        <translation>Сервер не предоставил терминал</translation>
    </message>
    <message>
        <source>El servidor no abrió la consola</source>
        <translation>Сервер не запустил командную оболочку</translation>
    </message>
</context>
<context>
    <name>SshTransfer</name>
    <message>
        <source>No se pudo crear la carpeta %1</source>
        <translation>Не удалось создать папку %1</translation>
    </message>
</context>
<context>
    <name>SshTransferQueue</name>
    <message>
        <source>Cancelar</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Bajando a %1</source>
        <translation>Скачивание в %1</translation>
    </message>
    <message>
        <source>Subiendo a %1</source>
        <translation>Загрузка на сервер в %1</translation>
    </message>
    <message>
        <source>Ya existen en el destino:
%1</source>
        <translation>Уже есть в месте назначения:
%1</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Saltear esos</source>
        <translation>Пропустить их</translation>
    </message>
    <message>
        <source>Transferencia cancelada</source>
        <translation>Передача отменена</translation>
    </message>
    <message>
        <source>Listo: %1</source>
        <translation>Готово: %1</translation>
    </message>
    <message>
        <source>Hubo errores:
%1</source>
        <translation>Возникли ошибки:
%1</translation>
    </message>
    <message>
        <source>Borrando…</source>
        <translation>Удаление…</translation>
    </message>
</context>
<context>
    <name>SshTunnel</name>
    <message>
        <source>El túnel SOCKS de %1:%2 es un proxy abierto: sin usuario ni lista de clientes, cualquiera que llegue a ese puerto sale por el servidor</source>
        <translation>SOCKS-туннель на %1:%2 — открытый прокси: без пользователя и списка клиентов любой, кто достигнет этого порта, выходит в сеть через сервер</translation>
    </message>
    <message>
        <source>dirección inválida</source>
        <translation>недопустимый адрес</translation>
    </message>
    <message>
        <source>No se pudo escuchar en %1:%2: %3</source>
        <translation>Не удалось начать прослушивание %1:%2: %3</translation>
    </message>
    <message>
        <source>El servidor no aceptó escuchar en %1:%2: %3</source>
        <translation>Сервер отказался прослушивать %1:%2: %3</translation>
    </message>
    <message>
        <source>No se entiende la lista de direcciones permitidas: %1</source>
        <translation>Не удаётся разобрать список разрешённых адресов: %1</translation>
    </message>
    <message>
        <source>El proxy tiene usuario pero no contraseña: escríbala de nuevo en Servidores SSH</source>
        <translation>У прокси указан пользователь, но нет пароля: введите его заново в окне «Серверы SSH»</translation>
    </message>
    <message>
        <source>El túnel de %1:%2 no se abre: %3</source>
        <translation>Туннель на %1:%2 не открывается: %3</translation>
    </message>
</context>
<context>
    <name>SshTunnelDialog</name>
    <message>
        <source>Túnel SSH</source>
        <translation>SSH-туннель</translation>
    </message>
    <message>
        <source>Local: un puerto de esta computadora llega a un servicio del servidor</source>
        <translation>Локальный: порт этого компьютера ведёт к службе на сервере</translation>
    </message>
    <message>
        <source>Remoto: un puerto del servidor llega a un servicio de esta computadora</source>
        <translation>Удалённый: порт сервера ведёт к службе на этом компьютере</translation>
    </message>
    <message>
        <source>Dinámico: un proxy SOCKS que sale a internet desde el servidor</source>
        <translation>Динамический: SOCKS-прокси, который выходит в интернет с сервера</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Ej.: MariaDB del servidor</source>
        <translation>Например: MariaDB на сервере</translation>
    </message>
    <message>
        <source>Descripción:</source>
        <translation>Описание:</translation>
    </message>
    <message>
        <source>127.0.0.1: sólo esta misma computadora (lo más seguro). 0.0.0.0: cualquiera que llegue a ella por la red.</source>
        <translation>127.0.0.1: только этот компьютер (самый безопасный вариант). 0.0.0.0: любой, кто достигнет его по сети.</translation>
    </message>
    <message>
        <source>el que esté libre</source>
        <translation>любой свободный</translation>
    </message>
    <message>
        <source>puerto</source>
        <translation>порт</translation>
    </message>
    <message>
        <source>Abrirlo al conectar</source>
        <translation>Открывать при подключении</translation>
    </message>
    <message>
        <source>Más conexiones a la vez se rechazan.</source>
        <translation>Дальнейшие одновременные соединения отклоняются.</translation>
    </message>
    <message>
        <source>Conexiones a la vez, como mucho:</source>
        <translation>Не более одновременных соединений:</translation>
    </message>
    <message>
        <source>Ej.: 192.168.1.0/24, 10.0.0.7 — vacío: cualquiera</source>
        <translation>Например: 192.168.1.0/24, 10.0.0.7 — пусто: кто угодно</translation>
    </message>
    <message>
        <source>Cuando el túnel escucha en la red, sólo estas direcciones o redes pueden usarlo. Esta misma computadora siempre puede.</source>
        <translation>Когда туннель прослушивает сеть, им могут пользоваться только эти адреса или сети. Сам этот компьютер может всегда.</translation>
    </message>
    <message>
        <source>Permitir sólo desde:</source>
        <translation>Разрешить только с адресов:</translation>
    </message>
    <message>
        <source>Vacío: sin usuario ni contraseña</source>
        <translation>Пусто: без пользователя и пароля</translation>
    </message>
    <message>
        <source>Usuario del proxy:</source>
        <translation>Пользователь прокси:</translation>
    </message>
    <message>
        <source>Generar</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Una contraseña al azar, larga</source>
        <translation>Длинный случайный пароль</translation>
    </message>
    <message>
        <source>Mostrar</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Contraseña del proxy:</source>
        <translation>Пароль прокси:</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Guardada (cifrada)</source>
        <translation>Сохранён (зашифрован)</translation>
    </message>
    <message>
        <source>Por ejemplo, para la base de datos que el servidor sólo escucha en sí mismo: escuchar en 127.0.0.1 puerto 3306, destino 127.0.0.1 puerto 3306. Después, los programas de esta computadora usan localhost:3306.</source>
        <translation>Например, для базы данных, которую сервер слушает только на самом себе: прослушивать 127.0.0.1, порт 3306, назначение 127.0.0.1, порт 3306. После этого программы этого компьютера используют localhost:3306.</translation>
    </message>
    <message>
        <source>Escuchar en esta computadora:</source>
        <translation>Прослушивать на этом компьютере:</translation>
    </message>
    <message>
        <source>Destino, visto desde el servidor:</source>
        <translation>Назначение (со стороны сервера):</translation>
    </message>
    <message>
        <source>Por ejemplo, para mostrarle al servidor un programa que corre acá: el servidor escucha en 127.0.0.1 puerto 8080 y cada conexión llega a localhost:3000 de esta computadora.</source>
        <translation>Например, чтобы показать серверу программу, работающую здесь: сервер прослушивает 127.0.0.1, порт 8080, и каждое соединение приходит на localhost:3000 этого компьютера.</translation>
    </message>
    <message>
        <source>Escuchar en el servidor:</source>
        <translation>Прослушивать на сервере:</translation>
    </message>
    <message>
        <source>Destino, visto desde esta computadora:</source>
        <translation>Назначение (со стороны этого компьютера):</translation>
    </message>
    <message>
        <source>Configure el navegador u otro programa con el proxy SOCKS 5 de esta computadora (127.0.0.1 y el puerto de acá): sus conexiones salen a internet desde el servidor, cifradas hasta él.</source>
        <translation>Настройте браузер или другую программу на SOCKS 5-прокси этого компьютера (127.0.0.1 и здешний порт): их соединения выходят в интернет с сервера и зашифрованы до него.</translation>
    </message>
    <message>
        <source>Proxy en esta computadora:</source>
        <translation>Прокси на этом компьютере:</translation>
    </message>
    <message>
        <source>Atención: si el servidor lo permite (GatewayPorts), el puerto queda abierto a su red o a internet, y cualquiera llega por él a %1:%2 de esta computadora.</source>
        <translation>Внимание: если сервер это разрешает (GatewayPorts), порт открыт для его сети или для интернета, и через него любой может достичь %1:%2 этого компьютера.</translation>
    </message>
    <message>
        <source>El proxy escucha en la red: la contraseña del proxy viaja sin cifrar dentro de su red local.</source>
        <translation>Прокси прослушивает сеть: пароль прокси передаётся без шифрования внутри вашей локальной сети.</translation>
    </message>
    <message>
        <source>Atención: el proxy escucha en la red sin contraseña; sólo lo limita la lista de direcciones.</source>
        <translation>Внимание: прокси прослушивает сеть без пароля; его ограничивает только список адресов.</translation>
    </message>
    <message>
        <source>Peligro: un proxy abierto a la red y sin contraseña deja que cualquiera navegue como si fuera el servidor. Póngale usuario y contraseña, limite quién puede, o escuche en 127.0.0.1.</source>
        <translation>Опасно: открытый для сети прокси без пароля позволяет кому угодно выходить в интернет от имени сервера. Задайте пользователя и пароль, ограничьте круг допущенных или прослушивайте 127.0.0.1.</translation>
    </message>
    <message>
        <source>Atención: escucha en la red y cualquiera que llegue a esta computadora puede usar el túnel para entrar a %1:%2 del servidor. Limite quién puede, o escuche en 127.0.0.1.</source>
        <translation>Внимание: туннель прослушивает сеть, и любой, кто достигнет этого компьютера, может через него попасть на %1:%2 сервера. Ограничьте круг допущенных или прослушивайте 127.0.0.1.</translation>
    </message>
    <message>
        <source>Falta el destino.</source>
        <translation>Не указано назначение.</translation>
    </message>
    <message>
        <source>Falta el puerto de destino.</source>
        <translation>Не указан порт назначения.</translation>
    </message>
    <message>
        <source>Un túnel local necesita un puerto fijo en esta computadora, para que los programas sepan dónde está.</source>
        <translation>Локальному туннелю нужен фиксированный порт на этом компьютере, чтобы программы знали, где он.</translation>
    </message>
    <message>
        <source>No se entiende la lista de direcciones permitidas: %1</source>
        <translation>Не удалось разобрать список разрешённых адресов: %1</translation>
    </message>
    <message>
        <source>El proxy tiene usuario pero no contraseña.</source>
        <translation>У прокси есть пользователь, но нет пароля.</translation>
    </message>
    <message>
        <source>Tiene que admitir al menos una conexión.</source>
        <translation>Нужно разрешить хотя бы одно соединение.</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Copiar</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V</source>
        <translation>Ctrl+Shift+V</translation>
    </message>
    <message>
        <source>Seleccionar todo</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Borrar el historial</source>
        <translation>Очистить историю</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>No se sabe de dónde vino «%1»: no tiene su registro en la papelera.</source>
        <translation>Неизвестно, откуда «%1»: в корзине нет записи о нём.</translation>
    </message>
    <message>
        <source>No se restauró «%1»: en su lugar original ya hay algo con ese nombre (%2).</source>
        <translation>«%1» не восстановлен: в исходном месте уже есть объект с таким именем (%2).</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta %1 para restaurar «%2».</source>
        <translation>Не удалось создать папку %1 для восстановления «%2».</translation>
    </message>
    <message>
        <source>No se restauró «%1»: ya hay algo con ese nombre (%2).</source>
        <translation>«%1» не восстановлен: объект с таким именем уже существует (%2).</translation>
    </message>
    <message>
        <source>No se pudo restaurar «%1».</source>
        <translation>Не удалось восстановить «%1».</translation>
    </message>
</context>
<context>
    <name>TrashDialog</name>
    <message>
        <source>Papelera</source>
        <translation>Корзина</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Carpeta original</source>
        <translation>Исходная папка</translation>
    </message>
    <message>
        <source>Fecha de borrado</source>
        <translation>Дата удаления</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Restaurar</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Mostrar en su carpeta</source>
        <translation>Показать в исходной папке</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Удалить безвозвратно</translation>
    </message>
    <message>
        <source>Vaciar papelera</source>
        <translation>Очистить корзину</translation>
    </message>
    <message>
        <source>Leyendo la papelera…</source>
        <translation>Чтение корзины…</translation>
    </message>
    <message>
        <source>(desconocida)</source>
        <translation>(неизвестно)</translation>
    </message>
    <message>
        <source>Carpeta</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>La papelera está vacía.</source>
        <translation>Корзина пуста.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln elemento(s) en la papelera</source>
        <translation>
            <numerusform>%Ln элемент в корзине</numerusform>
            <numerusform>%Ln элемента в корзине</numerusform>
            <numerusform>%Ln элементов в корзине</numerusform>
        </translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente «%1»?</source>
        <translation>Удалить «%1» безвозвратно?</translation>
    </message>
    <message numerus="yes">
        <source>¿Eliminar definitivamente %Ln elemento(s)?</source>
        <translation>
            <numerusform>Удалить %Ln элемент безвозвратно?</numerusform>
            <numerusform>Удалить %Ln элемента безвозвратно?</numerusform>
            <numerusform>Удалить %Ln элементов безвозвратно?</numerusform>
        </translation>
    </message>
    <message>
        <source>Esta acción no se puede deshacer.</source>
        <translation>Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Отмена</translation>
    </message>
    <message numerus="yes">
        <source>¿Vaciar la papelera? Se eliminarán definitivamente %Ln elemento(s).</source>
        <translation>
            <numerusform>Очистить корзину? %Ln элемент будет удалён безвозвратно.</numerusform>
            <numerusform>Очистить корзину? %Ln элемента будут удалены безвозвратно.</numerusform>
            <numerusform>Очистить корзину? %Ln элементов будет удалено безвозвратно.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln elemento(s)</source>
        <translation>
            <numerusform>%Ln элемент</numerusform>
            <numerusform>%Ln элемента</numerusform>
            <numerusform>%Ln элементов</numerusform>
        </translation>
    </message>
    <message>
        <source>La aplicación donde soltó %1 no lo aceptó: no es un tipo de archivo compatible con ella.</source>
        <translation>Приложение, в которое вы перетащили %1, не приняло его: оно не поддерживает этот тип файлов.</translation>
    </message>
    <message>
        <source>«%1» no está en la papelera.</source>
        <translation>«%1» нет в корзине.</translation>
    </message>
    <message>
        <source>No se pudo enviar «%1» a la papelera; no se reemplazó.</source>
        <translation>Не удалось переместить «%1» в корзину; замена не выполнена.</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Переименование</translation>
    </message>
    <message>
        <source>Ya existe «%1» en esta carpeta.</source>
        <translation>«%1» уже есть в этой папке.</translation>
    </message>
    <message>
        <source>«Reemplazar» envía lo que hay ahí a la papelera.</source>
        <translation>«Заменить» перемещает то, что там находится, в корзину.</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Mantener ambos</source>
        <translation>Оставить оба</translation>
    </message>
    <message>
        <source>Renombrar…</source>
        <translation>Переименовать…</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Nombre nuevo para «%1»:</source>
        <translation>Новое имя для «%1»:</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>Имя «%1» недопустимо.</translation>
    </message>
</context>
<context>
    <name>UndoManager</name>
    <message>
        <source>Crear directorio</source>
        <translation>создание папки</translation>
    </message>
    <message>
        <source>Crear archivo</source>
        <translation>создание файла</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>переименование</translation>
    </message>
    <message numerus="yes">
        <source>Renombrar %Ln archivo(s)</source>
        <translation>
            <numerusform>переименование %Ln файла</numerusform>
            <numerusform>переименование %Ln файлов</numerusform>
            <numerusform>переименование %Ln файлов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Eliminar %Ln archivo(s)</source>
        <translation>
            <numerusform>удаление %Ln файла</numerusform>
            <numerusform>удаление %Ln файлов</numerusform>
            <numerusform>удаление %Ln файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>Extraer</source>
        <translation>извлечение</translation>
    </message>
    <message numerus="yes">
        <source>Copiar %Ln archivo(s)</source>
        <translation>
            <numerusform>копирование %Ln файла</numerusform>
            <numerusform>копирование %Ln файлов</numerusform>
            <numerusform>копирование %Ln файлов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Mover %Ln archivo(s)</source>
        <translation>
            <numerusform>перемещение %Ln файла</numerusform>
            <numerusform>перемещение %Ln файлов</numerusform>
            <numerusform>перемещение %Ln файлов</numerusform>
        </translation>
    </message>
</context>
</TS>
