<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="es">
<context>
    <name>AppChooserDialog</name>
    <message>
        <source>Escoger aplicación</source>
        <translation>Escolher aplicativo</translation>
    </message>
    <message>
        <source>Escoger una aplicación para empezar un documento nuevo en «%1»</source>
        <translation>Escolha um aplicativo para criar um novo documento em “%1”</translation>
    </message>
    <message>
        <source>Escoger una aplicación para abrir «%1»</source>
        <translation>Escolha um aplicativo para abrir “%1”</translation>
    </message>
    <message numerus="yes">
        <source>Escoger una aplicación para abrir %Ln archivo(s)</source>
        <translation>
            <numerusform>Escolha um aplicativo para abrir %Ln arquivo</numerusform>
            <numerusform>Escolha um aplicativo para abrir %Ln arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Definir como aplicación predeterminada para abrir archivos %1</source>
        <translation>Definir como aplicativo padrão para arquivos %1</translation>
    </message>
    <message>
        <source>Buscar una aplicación…</source>
        <translation>Pesquisar um aplicativo…</translation>
    </message>
    <message>
        <source>Mostrar todas las aplicaciones instaladas</source>
        <translation>Mostrar todos os aplicativos instalados</translation>
    </message>
    <message>
        <source>Escoger otra…</source>
        <translation>Escolher outro…</translation>
    </message>
    <message>
        <source>No se pudo abrir con «%1».</source>
        <translation>Não foi possível abrir com “%1”.</translation>
    </message>
    <message>
        <source>No se pudo dejar «%1» como aplicación predeterminada.</source>
        <translation>Não foi possível definir “%1” como aplicativo padrão.</translation>
    </message>
    <message>
        <source>«%1» no es un programa.</source>
        <translation>“%1” não é um programa.</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <source>El archivo está incompleto.</source>
        <translation>O arquivo compactado está incompleto.</translation>
    </message>
    <message>
        <source>Los datos comprimidos están dañados.</source>
        <translation>Os dados compactados estão danificados.</translation>
    </message>
    <message>
        <source>No es un archivo comprimido que este programa sepa abrir.</source>
        <translation>Não é um arquivo compactado que este programa saiba abrir.</translation>
    </message>
    <message>
        <source>No es un archivo TAR válido o está dañado.</source>
        <translation>Não é um arquivo TAR válido ou está danificado.</translation>
    </message>
    <message>
        <source>No es un archivo ZIP válido o está dañado.</source>
        <translation>Não é um arquivo ZIP válido ou está danificado.</translation>
    </message>
    <message>
        <source>%1: la ruta sale de la carpeta de destino; no se extrajo.</source>
        <translation>%1: o caminho sai da pasta de destino; não foi extraído.</translation>
    </message>
    <message>
        <source>No se pudo escribir %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>No se pudo escribir %1.</source>
        <translation>Não foi possível gravar %1.</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta %1.</source>
        <translation>Não foi possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>La carpeta de destino no existe: %1</source>
        <translation>A pasta de destino não existe: %1</translation>
    </message>
    <message>
        <source>%1: el contenido no coincide con su suma de control.</source>
        <translation>%1: o conteúdo não confere com a soma de verificação.</translation>
    </message>
    <message>
        <source>%1: los datos comprimidos están dañados.</source>
        <translation>%1: os dados compactados estão danificados.</translation>
    </message>
    <message>
        <source>%1: el archivo está incompleto.</source>
        <translation>%1: o arquivo compactado está incompleto.</translation>
    </message>
    <message>
        <source>%1: está protegido con contraseña; no se extrajo.</source>
        <translation>%1: está protegido por senha; não foi extraído.</translation>
    </message>
    <message>
        <source>%1: usa un método de compresión que este programa no maneja.</source>
        <translation>%1: usa um método de compactação que este programa não suporta.</translation>
    </message>
    <message>
        <source>%1: la entrada está dañada.</source>
        <translation>%1: a entrada está danificada.</translation>
    </message>
</context>
<context>
    <name>AskpassDialog</name>
    <message>
        <source>Ombrelune Tessarine — autenticación</source>
        <translation>Ombrelune Tessarine — autenticação</translation>
    </message>
    <message>
        <source>Se necesitan privilegios de administrador</source>
        <translation>São necessários privilégios de administrador</translation>
    </message>
    <message>
        <source>Mostrar u ocultar la contraseña</source>
        <translation>Mostrar ou ocultar a senha</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Contraseña:</source>
        <translation>Senha:</translation>
    </message>
</context>
<context>
    <name>BatchRename</name>
    <message>
        <source>%1 no pudo volver a su nombre y quedó con el nombre temporal oculto %2</source>
        <translation>%1 não pôde voltar ao nome original e ficou com o nome temporário oculto %2</translation>
    </message>
    <message>
        <source>%1 no pudo volver a su nombre y quedó como %2</source>
        <translation>%1 não pôde voltar ao nome original e ficou como %2</translation>
    </message>
    <message>
        <source>No se pudo renombrar %1</source>
        <translation>Não foi possível renomear %1</translation>
    </message>
    <message>
        <source>No se pudo renombrar %1 a %2</source>
        <translation>Não foi possível renomear %1 para %2</translation>
    </message>
    <message>
        <source>Expresión regular inválida: %1</source>
        <translation>Expressão regular inválida: %1</translation>
    </message>
    <message>
        <source>Sin cambios</source>
        <translation>Sem alteração</translation>
    </message>
    <message>
        <source>Nombre vacío</source>
        <translation>Nome vazio</translation>
    </message>
    <message>
        <source>Nombre inválido</source>
        <translation>Nome inválido</translation>
    </message>
    <message>
        <source>Nombre repetido</source>
        <translation>Nome repetido</translation>
    </message>
    <message>
        <source>Ya existe</source>
        <translation>Já existe</translation>
    </message>
</context>
<context>
    <name>BatchRenameDialog</name>
    <message>
        <source>Renombrado por lotes (%1 archivos)</source>
        <translation>Renomear em lote (%1 arquivos)</translation>
    </message>
    <message>
        <source>Opciones</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>{name} nombre, {ext} extensión, {#} número, {date} fecha YYYYMMDD
Si el archivo no tiene extensión, «.{ext}» se omite.</source>
        <translation>{name} nome, {ext} extensão, {#} número, {date} data AAAAMMDD
Se o arquivo não tiver extensão, “.{ext}” é omitido.</translation>
    </message>
    <message>
        <source>Patrón:</source>
        <translation>Padrão:</translation>
    </message>
    <message>
        <source>{name} nombre, {ext} extensión, {date} fecha AAAAMMDD, # la cuenta — tantas posiciones como almohadillas: ## da 02, aa o 2a</source>
        <translation>{name} nome, {ext} extensão, {date} data AAAAMMDD, # a contagem — tantas posições quanto cerquilhas: ## gera 02, aa ou 2a</translation>
    </message>
    <message>
        <source>Buscar:</source>
        <translation>Localizar:</translation>
    </message>
    <message>
        <source>Reemplazar:</source>
        <translation>Substituir por:</translation>
    </message>
    <message>
        <source>Usar regex</source>
        <translation>Usar expressão regular</translation>
    </message>
    <message>
        <source>Inicio:</source>
        <translation>Início:</translation>
    </message>
    <message>
        <source>Su forma decide la clase de serie: «1» o «02» cuenta con números, «a» con letras, «2a» mezclando las dos. La cuenta avanza sola: 09 sigue en 10, z en aa, 2z en 3a.</source>
        <translation>O formato define o tipo de série: “1” ou “02” conta com números, “a” com letras, “2a” misturando os dois. A contagem avança sozinha: 09 passa para 10, z para aa, 2z para 3a.</translation>
    </message>
    <message>
        <source>Paso:</source>
        <translation>Incremento:</translation>
    </message>
    <message>
        <source>Relleno #:</source>
        <translation>Preenchimento #:</translation>
    </message>
    <message>
        <source>Continuar la serie del nombre cuando se repite</source>
        <translation>Continuar a série do nome quando ele se repete</translation>
    </message>
    <message>
        <source>Si el patrón le da el mismo nombre a varios archivos, el primero queda como usted lo escribió y los demás siguen la cuenta con la que ese nombre termina: «prueba 2a» sigue en 2b, 2c, 2d, e «informe-07» en 08, 09. Si el nombre no termina en una cuenta, se le agrega una. Los nombres escritos a mano no se tocan, y la serie saltea los nombres que ya estén ocupados.</source>
        <translation>Se o padrão der o mesmo nome a vários arquivos, o primeiro fica como você o escreveu e os demais seguem a contagem com que esse nome termina: “teste 2a” continua com 2b, 2c, 2d, e “relatorio-07” com 08, 09. Se o nome não terminar em uma contagem, uma é acrescentada. Os nomes digitados à mão não são alterados, e a série pula os nomes que já estão em uso.</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Nome original</translation>
    </message>
    <message>
        <source>Nuevo nombre</source>
        <translation>Novo nome</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Situação</translation>
    </message>
    <message>
        <source>Puede editar cualquier nombre a mano en la columna «Nuevo nombre». Vaciar la celda devuelve ese archivo al patrón.</source>
        <translation>Você pode editar qualquer nome à mão na coluna “Novo nome”. Esvaziar a célula devolve esse arquivo ao padrão.</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>%Ln conflicto(s): corrija el patrón para poder aplicar.</source>
        <translation>
            <numerusform>%Ln conflito: corrija o padrão para poder aplicar.</numerusform>
            <numerusform>%Ln conflitos: corrija o padrão para poder aplicar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Se renombrarán %Ln archivo(s).</source>
        <translation>
            <numerusform>%Ln arquivo será renomeado.</numerusform>
            <numerusform>%Ln arquivos serão renomeados.</numerusform>
        </translation>
    </message>
    <message>
        <source>No hay cambios que aplicar.</source>
        <translation>Não há alterações a aplicar.</translation>
    </message>
    <message>
        <source>No se renombró ningún archivo.</source>
        <translation>Nenhum arquivo foi renomeado.</translation>
    </message>
    <message>
        <source>No todos los archivos pudieron volver a su nombre anterior; abajo se indica dónde quedó cada uno.</source>
        <translation>Nem todos os arquivos puderam voltar ao nome anterior; veja abaixo onde cada um ficou.</translation>
    </message>
    <message>
        <source>Renombrado por lotes</source>
        <translation>Renomear em lote</translation>
    </message>
</context>
<context>
    <name>ClipboardManager</name>
    <message>
        <source>Portapapeles</source>
        <translation>Área de transferência</translation>
    </message>
    <message>
        <source>El portapapeles cambió mientras se elegía el nombre. Vuelva a intentarlo.</source>
        <translation>A área de transferência mudou enquanto o nome era escolhido. Tente novamente.</translation>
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
        <translation>Salvar área de transferência como arquivo</translation>
    </message>
    <message>
        <source>portapapeles</source>
        <translation>área de transferência</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Formato / Extensión:</source>
        <translation>Formato / extensão:</translation>
    </message>
    <message>
        <source>Sin extensión (respetar formato internamente)</source>
        <translation>Sem extensão (manter o formato internamente)</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>No se pudo guardar el archivo.</source>
        <translation>Não foi possível salvar o arquivo.</translation>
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
        <translation>O 7-Zip, que o programa usa para criar arquivos compactados, não foi encontrado. Reinstale o programa.</translation>
    </message>
    <message>
        <source>No hay nada que comprimir.</source>
        <translation>Não há nada para compactar.</translation>
    </message>
    <message>
        <source>Formato de compresión desconocido: %1</source>
        <translation>Formato de compactação desconhecido: %1</translation>
    </message>
    <message>
        <source>No se pudo ejecutar 7-Zip (%1).</source>
        <translation>Não foi possível executar o 7-Zip (%1).</translation>
    </message>
    <message>
        <source>7-Zip terminó con el código %1.</source>
        <translation>O 7-Zip terminou com o código %1.</translation>
    </message>
    <message>
        <source>No se pudo reemplazar %1.</source>
        <translation>Não foi possível substituir %1.</translation>
    </message>
    <message>
        <source>No se pudo guardar %1.</source>
        <translation>Não foi possível salvar %1.</translation>
    </message>
    <message>
        <source>No se pudo crear el archivo comprimido.</source>
        <translation>Não foi possível criar o arquivo compactado.</translation>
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
        <translation>Conexões FTP</translation>
    </message>
    <message>
        <source>Conexiones guardadas</source>
        <translation>Conexões salvas</translation>
    </message>
    <message>
        <source>✚ Nueva</source>
        <translation>✚ Nova</translation>
    </message>
    <message>
        <source>Limpiar formulario para nueva conexión</source>
        <translation>Limpar o formulário para uma nova conexão</translation>
    </message>
    <message>
        <source>✖ Eliminar</source>
        <translation>✖ Excluir</translation>
    </message>
    <message>
        <source>Eliminar conexión seleccionada</source>
        <translation>Excluir a conexão selecionada</translation>
    </message>
    <message>
        <source>Parámetros de conexión</source>
        <translation>Parâmetros da conexão</translation>
    </message>
    <message>
        <source>Ej: Mi servidor FTP</source>
        <translation>Ex.: Meu servidor FTP</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Protocolo:</source>
        <translation>Protocolo:</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Servidor:</translation>
    </message>
    <message>
        <source>Puerto:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Usuario:</source>
        <translation>Usuário:</translation>
    </message>
    <message>
        <source>Mostrar/ocultar contraseña</source>
        <translation>Mostrar/ocultar senha</translation>
    </message>
    <message>
        <source>Contraseña:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Ruta remota:</source>
        <translation>Caminho remoto:</translation>
    </message>
    <message>
        <source>Guardar contraseña</source>
        <translation>Salvar senha</translation>
    </message>
    <message>
        <source>💾 Guardar en lista</source>
        <translation>💾 Salvar na lista</translation>
    </message>
    <message>
        <source>Guarda los datos del formulario en la lista de conexiones</source>
        <translation>Salva os dados do formulário na lista de conexões</translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Guardada (cifrada)</source>
        <translation>Salva (criptografada)</translation>
    </message>
    <message>
        <source>Validación</source>
        <translation>Validação</translation>
    </message>
    <message>
        <source>El host no puede estar vacío.</source>
        <translation>O servidor não pode ficar vazio.</translation>
    </message>
    <message>
        <source>El usuario no puede estar vacío.</source>
        <translation>O usuário não pode ficar vazio.</translation>
    </message>
    <message>
        <source>Contraseña</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>No se pudo descifrar la contraseña guardada. Escríbala de nuevo.</source>
        <translation>Não foi possível descriptografar a senha salva. Digite-a novamente.</translation>
    </message>
    <message>
        <source>FTP sin cifrar</source>
        <translation>FTP sem criptografia</translation>
    </message>
    <message>
        <source>FTP envía el usuario, la contraseña y los archivos sin cifrar: quien pueda ver la red entre este equipo y %1 puede leerlos.

¿Conectar de todos modos?</source>
        <translation>O FTP envia o usuário, a senha e os arquivos sem criptografia: quem puder ver a rede entre este computador e %1 pode lê-los.

Conectar mesmo assim?</translation>
    </message>
    <message>
        <source>Contraseña requerida</source>
        <translation>Senha necessária</translation>
    </message>
    <message>
        <source>Ingrese la contraseña para conectarse.</source>
        <translation>Digite a senha para conectar.</translation>
    </message>
    <message>
        <source>Guardado</source>
        <translation>Salvo</translation>
    </message>
    <message>
        <source>Conexión &quot;%1&quot; guardada.</source>
        <translation>Conexão “%1” salva.</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>¿Eliminar la conexión &quot;%1&quot;?</source>
        <translation>Excluir a conexão “%1”?</translation>
    </message>
    <message>
        <source>Contraseñas sin cifrar</source>
        <translation>Senhas sem criptografia</translation>
    </message>
    <message>
        <source>Hay contraseñas FTP guardadas sin cifrar en el archivo de configuración.
¿Cifrarlas ahora con una contraseña maestra?</source>
        <translation>Há senhas de FTP salvas sem criptografia no arquivo de configuração.
Criptografá-las agora com uma senha mestra?</translation>
    </message>
    <message>
        <source>Cifrar ahora</source>
        <translation>Criptografar agora</translation>
    </message>
    <message>
        <source>Borrarlas</source>
        <translation>Apagá-las</translation>
    </message>
    <message>
        <source>Más tarde</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>No se pudieron cifrar las contraseñas.</source>
        <translation>Não foi possível criptografar as senhas.</translation>
    </message>
</context>
<context>
    <name>ConnectionLog</name>
    <message>
        <source>Nuevo intento de conexión: %1 %2</source>
        <translation>Nova tentativa de conexão: %1 %2</translation>
    </message>
    <message>
        <source>Desconectado por el usuario</source>
        <translation>Desconectado pelo usuário</translation>
    </message>
    <message>
        <source>Se cortó la conexión: %1</source>
        <translation>A conexão caiu: %1</translation>
    </message>
    <message>
        <source>Conectando…</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>Conectado</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Conexión cerrada</source>
        <translation>Conexão encerrada</translation>
    </message>
    <message>
        <source>Conexión cortada</source>
        <translation>Conexão interrompida</translation>
    </message>
    <message>
        <source>No se pudo conectar</source>
        <translation>Não foi possível conectar</translation>
    </message>
</context>
<context>
    <name>ConnectionLogWindow</name>
    <message>
        <source>Eventos de la conexión</source>
        <translation>Eventos da conexão</translation>
    </message>
    <message>
        <source>¿Desea guardar la información del intento de conexión?</source>
        <translation>Deseja salvar as informações da tentativa de conexão?</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>No guardar</source>
        <translation>Não salvar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Guardar los eventos de la conexión</source>
        <translation>Salvar os eventos da conexão</translation>
    </message>
    <message>
        <source>Registro (*.log);;Texto (*.txt)</source>
        <translation>Arquivos de log (*.log);;Arquivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>No se pudo guardar: %1</source>
        <translation>Não foi possível salvar: %1</translation>
    </message>
    <message>
        <source>Guardar…</source>
        <translation>Salvar…</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>DateGroupIconView</name>
    <message>
        <source>Hoy</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Ayer</source>
        <translation>Ontem</translation>
    </message>
    <message>
        <source>Carpeta vacía</source>
        <translation>Pasta vazia</translation>
    </message>
</context>
<context>
    <name>DefaultHandlers</name>
    <message>
        <source>No se pudo abrir el registro del usuario.</source>
        <translation>Não foi possível abrir o registro do usuário.</translation>
    </message>
    <message>
        <source>No se pudo devolver todo lo anterior.</source>
        <translation>Não foi possível restaurar tudo o que havia antes.</translation>
    </message>
    <message>
        <source>Abrir con Tessarine</source>
        <translation>Abrir com o Tessarine</translation>
    </message>
    <message>
        <source>Buscar con Tessarine</source>
        <translation>Pesquisar com o Tessarine</translation>
    </message>
    <message>
        <source>Gestor de archivos de hasta cuatro paneles, con FTP y SFTP</source>
        <translation>Gerenciador de arquivos de até quatro painéis, com FTP e SFTP</translation>
    </message>
    <message>
        <source>No se pudo cambiar la aplicación predeterminada del escritorio.</source>
        <translation>Não foi possível alterar o aplicativo padrão da área de trabalho.</translation>
    </message>
    <message>
        <source>No se pudo escribir en el registro del usuario.</source>
        <translation>Não foi possível gravar no registro do usuário.</translation>
    </message>
    <message>
        <source>Perfil %1: no se pudo devolver «%2».</source>
        <translation>Perfil %1: não foi possível restaurar “%2”.</translation>
    </message>
</context>
<context>
    <name>DefaultOpener</name>
    <message>
        <source>no existe</source>
        <translation>não existe</translation>
    </message>
    <message>
        <source>no hay ningún programa para este tipo de archivo</source>
        <translation>não há nenhum programa definido para este tipo de arquivo</translation>
    </message>
    <message>
        <source>el programa no pudo abrirlo</source>
        <translation>o programa não conseguiu abri-lo</translation>
    </message>
    <message>
        <source>%1 terminó con el código %2</source>
        <translation>%1 terminou com o código %2</translation>
    </message>
    <message>
        <source>no se encontró %1 (paquete xdg-utils)</source>
        <translation>%1 não foi encontrado (pacote xdg-utils)</translation>
    </message>
    <message>
        <source>%1 se interrumpió</source>
        <translation>%1 foi interrompido</translation>
    </message>
</context>
<context>
    <name>DiskUsage</name>
    <message>
        <source>%1
%2 ocupado en disco (%3)</source>
        <translation>%1
%2 ocupados no disco (%3)</translation>
    </message>
    <message>
        <source>%1 ocupado en disco</source>
        <translation>%1 ocupados no disco</translation>
    </message>
    <message>
        <source>%1
ocupado en disco</source>
        <translation>%1
ocupados no disco</translation>
    </message>
    <message>
        <source>Permiso denegado</source>
        <translation>Permissão negada</translation>
    </message>
    <message>
        <source>Carpetas que no se pudieron leer</source>
        <translation>Pastas que não puderam ser lidas</translation>
    </message>
    <message>
        <source>Lo que hay en estas carpetas no está sumado. El programa no pide permisos de administrador para leerlas.</source>
        <translation>O conteúdo destas pastas não foi somado. O programa não pede privilégios de administrador para lê-las.</translation>
    </message>
    <message>
        <source>Carpeta</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>1 elemento</source>
        <translation>1 item</translation>
    </message>
    <message>
        <source>%1 elementos</source>
        <translation>%1 itens</translation>
    </message>
    <message>
        <source>Hoy</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Ayer</source>
        <translation>Ontem</translation>
    </message>
    <message>
        <source>%1 días</source>
        <translation>%1 dias</translation>
    </message>
    <message>
        <source>1 mes</source>
        <translation>1 mês</translation>
    </message>
    <message>
        <source>%1 meses</source>
        <translation>%1 meses</translation>
    </message>
    <message>
        <source>1 año</source>
        <translation>1 ano</translation>
    </message>
    <message>
        <source>%1 años</source>
        <translation>%1 anos</translation>
    </message>
    <message>
        <source>Hay carpetas adentro que no se pudieron leer: puede ocupar más</source>
        <translation>Algumas pastas internas não puderam ser lidas: pode ocupar mais</translation>
    </message>
    <message>
        <source>Ocupado en disco</source>
        <translation>Ocupado no disco</translation>
    </message>
    <message>
        <source>Contenido</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Modificação</translation>
    </message>
</context>
<context>
    <name>DiskUsage::DiskUsageWindow</name>
    <message>
        <source>Espacio en disco — %1</source>
        <translation>Espaço em disco — %1</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Volver a contar</source>
        <translation>Contar novamente</translation>
    </message>
    <message>
        <source>Se mide el espacio OCUPADO EN DISCO, no el tamaño de los archivos. El disco guarda cada archivo en bloques enteros (por lo general de 4 KiB), así que uno de pocos bytes ocupa un bloque completo; en btrfs o NTFS, un archivo comprimido ocupa menos que su tamaño, y un archivo disperso no ocupa lugar por sus partes vacías.</source>
        <translation>O que se mede é o espaço OCUPADO NO DISCO, não o tamanho dos arquivos. O disco guarda cada arquivo em blocos inteiros (geralmente de 4 KiB), então um arquivo de poucos bytes ocupa um bloco completo; em btrfs ou NTFS, um arquivo compactado ocupa menos que o seu tamanho, e um arquivo esparso não ocupa espaço com as partes vazias.</translation>
    </message>
    <message>
        <source>Gráfico de anillos</source>
        <translation>Gráfico de anéis</translation>
    </message>
    <message>
        <source>Gráfico de árbol</source>
        <translation>Mapa em árvore</translation>
    </message>
    <message>
        <source>Analizando %1…</source>
        <translation>Analisando %1…</translation>
    </message>
    <message>
        <source>Analizando %1…
%2, %3</source>
        <translation>Analisando %1…
%2, %3</translation>
    </message>
    <message>
        <source>Ocupado en disco: %1 · %2</source>
        <translation>Ocupado no disco: %1 · %2</translation>
    </message>
    <message>
        <source>Una carpeta no se pudo leer: lo que hay en ella no está sumado.</source>
        <translation>Uma pasta não pôde ser lida: o conteúdo dela não foi somado.</translation>
    </message>
    <message>
        <source>%1 carpetas no se pudieron leer: lo que hay en ellas no está sumado.</source>
        <translation>%1 pastas não puderam ser lidas: o conteúdo delas não foi somado.</translation>
    </message>
    <message>
        <source>Abrir carpeta</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation>Copiar caminho</translation>
    </message>
</context>
<context>
    <name>DiskUsage::Pie3D</name>
    <message>
        <source>Clic para ver qué ocupa el lugar</source>
        <translation>Clique para ver o que ocupa o espaço</translation>
    </message>
</context>
<context>
    <name>DiskUsage::UsageBar</name>
    <message>
        <source>Ocupado</source>
        <translation>Ocupado</translation>
    </message>
    <message>
        <source>Reservado</source>
        <translation>Reservado</translation>
    </message>
    <message>
        <source>Libre</source>
        <translation>Livre</translation>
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
        <translation>Planilha1</translation>
    </message>
    <message>
        <source>Diapositiva %1</source>
        <translation>Slide %1</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Página %1</translation>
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
        <translation>Nem o pkexec nem o sudo foram encontrados: este sistema não oferece um modo de obter privilégios de administrador.</translation>
    </message>
    <message>
        <source>No se completó la autenticación como root.</source>
        <translation>A autenticação como root não foi concluída.</translation>
    </message>
    <message>
        <source>No hay ningún comando que ejecutar.</source>
        <translation>Não há nenhum comando para executar.</translation>
    </message>
    <message>
        <source>No se encontró el programa «%1».</source>
        <translation>O programa “%1” não foi encontrado.</translation>
    </message>
    <message>
        <source>No se pudo preparar el diálogo de contraseña para sudo. Instale pkexec o un asistente gráfico como ssh-askpass.</source>
        <translation>Não foi possível preparar a janela de senha para o sudo. Instale o pkexec ou um assistente gráfico como o ssh-askpass.</translation>
    </message>
    <message>
        <source>El comando se interrumpió.</source>
        <translation>O comando foi interrompido.</translation>
    </message>
    <message>
        <source>No se pudo ejecutar «%1».</source>
        <translation>Não foi possível executar “%1”.</translation>
    </message>
    <message>
        <source>El comando terminó con el código %1.</source>
        <translation>O comando terminou com o código %1.</translation>
    </message>
    <message>
        <source>No se pudo preparar el diálogo de contraseña.</source>
        <translation>Não foi possível preparar a janela de senha.</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta %1.</source>
        <translation>Não foi possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>No se pudo escribir %1.</source>
        <translation>Não foi possível gravar %1.</translation>
    </message>
</context>
<context>
    <name>ExtractUi</name>
    <message>
        <source>Extraer</source>
        <translation>Extrair</translation>
    </message>
    <message>
        <source>Se canceló la extracción. Lo extraído hasta ese momento quedó en la carpeta; Edición → Deshacer lo manda a la papelera.</source>
        <translation>A extração foi cancelada. O que já tinha sido extraído ficou na pasta; Editar → Desfazer o envia para a lixeira.</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta %1.</source>
        <translation>Não foi possível criar a pasta %1.</translation>
    </message>
    <message numerus="yes">
        <source>En la carpeta ya existe(n) %Ln elemento(s) con el mismo nombre:</source>
        <translation>
            <numerusform>Já existe na pasta %Ln item com o mesmo nome:</numerusform>
            <numerusform>Já existem na pasta %Ln itens com o mesmo nome:</numerusform>
        </translation>
    </message>
    <message>
        <source>  … y %1 más</source>
        <translation>  … e mais %1</translation>
    </message>
    <message>
        <source>Extraer en una subcarpeta</source>
        <translation>Extrair em uma subpasta</translation>
    </message>
    <message>
        <source>Mantener ambos</source>
        <translation>Manter ambos</translation>
    </message>
</context>
<context>
    <name>FileOps</name>
    <message>
        <source>No se pudo leer %1: %2</source>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>No se pudo crear %1: %2</source>
        <translation>Não foi possível criar %1: %2</translation>
    </message>
    <message>
        <source>No se pudo copiar %1: %2</source>
        <translation>Não foi possível copiar %1: %2</translation>
    </message>
    <message>
        <source>No se pudo copiar el enlace %1</source>
        <translation>Não foi possível copiar o link %1</translation>
    </message>
    <message>
        <source>Sin permiso de lectura: %1</source>
        <translation>Sem permissão de leitura: %1</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta %1</source>
        <translation>Não foi possível criar a pasta %1</translation>
    </message>
    <message>
        <source>Se omitió %1: no es un archivo común</source>
        <translation>%1 foi ignorado: não é um arquivo comum</translation>
    </message>
    <message>
        <source>No se pudo eliminar %1</source>
        <translation>Não foi possível excluir %1</translation>
    </message>
    <message>
        <source>Se conservó %1: cambió después de copiarse</source>
        <translation>%1 foi mantido: mudou depois de ser copiado</translation>
    </message>
    <message>
        <source>No se pudo restaurar %1 desde la papelera</source>
        <translation>Não foi possível restaurar %1 da lixeira</translation>
    </message>
    <message>
        <source>Ya existe %1</source>
        <translation>%1 já existe</translation>
    </message>
    <message>
        <source>%1 se copió a %2, pero el original no pudo eliminarse</source>
        <translation>%1 foi copiado para %2, mas o original não pôde ser excluído</translation>
    </message>
    <message>
        <source>No se pudo reemplazar %1: no se pudo enviar a la papelera</source>
        <translation>Não foi possível substituir %1: não foi possível movê-lo para a lixeira</translation>
    </message>
    <message>
        <source>No se pudieron cambiar los permisos de %1</source>
        <translation>Não foi possível alterar as permissões de %1</translation>
    </message>
    <message>
        <source>  … y %1 más</source>
        <translation>  … e mais %1</translation>
    </message>
    <message>
        <source>Un disco o un volumen montado no se puede eliminar ni mover:</source>
        <translation>Um disco ou um volume montado não pode ser excluído nem movido:</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>Ya existe(n) %Ln elemento(s) con el mismo nombre en el destino:</source>
        <translation>
            <numerusform>Já existe no destino %Ln item com o mesmo nome:</numerusform>
            <numerusform>Já existem no destino %Ln itens com o mesmo nome:</numerusform>
        </translation>
    </message>
    <message>
        <source>«Reemplazar» envía los existentes a la papelera.</source>
        <translation>“Substituir” move os existentes para a lixeira.</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Mantener ambos</source>
        <translation>Manter ambos</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Mover</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>La carpeta destino no existe: %1</source>
        <translation>A pasta de destino não existe: %1</translation>
    </message>
    <message>
        <source>No existe: %1</source>
        <translation>Não existe: %1</translation>
    </message>
    <message>
        <source>No se puede copiar ni mover la carpeta «%1» dentro de sí misma</source>
        <translation>A pasta “%1” não pode ser copiada nem movida para dentro de si mesma</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Preparando…</source>
        <translation>Preparando…</translation>
    </message>
    <message>
        <source>«%1» ya existe.
¿Reemplazarlo? El archivo actual se enviará a la papelera.</source>
        <translation>“%1” já existe.
Substituí-lo? O arquivo atual será movido para a lixeira.</translation>
    </message>
    <message>
        <source>No se pudo enviar «%1» a la papelera; no se reemplazó.</source>
        <translation>Não foi possível mover “%1” para a lixeira; ele não foi substituído.</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Excluir</translation>
    </message>
    <message numerus="yes">
        <source>No se pudo enviar a la papelera %Ln elemento(s):</source>
        <translation>
            <numerusform>Não foi possível mover %Ln item para a lixeira:</numerusform>
            <numerusform>Não foi possível mover %Ln itens para a lixeira:</numerusform>
        </translation>
    </message>
    <message>
        <source>¿Eliminarlos definitivamente? Esta acción no se puede deshacer.</source>
        <translation>Excluí-los permanentemente? Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Excluir permanentemente</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente «%1»?</source>
        <translation>Excluir “%1” permanentemente?</translation>
    </message>
    <message numerus="yes">
        <source>¿Eliminar definitivamente %Ln elemento(s)?</source>
        <translation>
            <numerusform>Excluir %Ln item permanentemente?</numerusform>
            <numerusform>Excluir %Ln itens permanentemente?</numerusform>
        </translation>
    </message>
    <message>
        <source>No pasa por la papelera: esta acción no se puede deshacer.</source>
        <translation>Não passa pela lixeira: esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Abrir</translation>
    </message>
    <message numerus="yes">
        <source>¿Abrir %Ln elementos a la vez?</source>
        <translation>
            <numerusform>Abrir %Ln item de uma vez?</numerusform>
            <numerusform>Abrir %Ln itens de uma vez?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… y %Ln error(es) más</source>
        <translation>
            <numerusform>… e mais %Ln erro</numerusform>
            <numerusform>… e mais %Ln erros</numerusform>
        </translation>
    </message>
    <message>
        <source>La operación terminó con errores:</source>
        <translation>A operação terminou com erros:</translation>
    </message>
    <message>
        <source>Trabajando…</source>
        <translation>Trabalhando…</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Crear directorio</source>
        <translation>Criar pasta</translation>
    </message>
    <message>
        <source>Nombre de carpeta no válido: %1</source>
        <translation>Nome de pasta inválido: %1</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta %1: %2</source>
        <translation>Não foi possível criar a pasta %1: %2</translation>
    </message>
    <message>
        <source>No se eliminó la carpeta %1: ya no está vacía</source>
        <translation>A pasta %1 não foi excluída: ela não está mais vazia</translation>
    </message>
    <message>
        <source>Deshacer: crear directorio</source>
        <translation>Desfazer: criar pasta</translation>
    </message>
    <message>
        <source>Deshacer: crear archivo</source>
        <translation>Desfazer: criar arquivo</translation>
    </message>
    <message>
        <source>No se pudo enviar a la papelera: %1</source>
        <translation>Não foi possível mover para a lixeira: %1</translation>
    </message>
    <message>
        <source>No se pudo recuperar de la papelera: %1</source>
        <translation>Não foi possível recuperar da lixeira: %1</translation>
    </message>
    <message>
        <source>Deshacer: eliminar</source>
        <translation>Desfazer: excluir</translation>
    </message>
    <message>
        <source>Deshacer: renombrar</source>
        <translation>Desfazer: renomear</translation>
    </message>
    <message>
        <source>Rehacer: mover</source>
        <translation>Refazer: mover</translation>
    </message>
    <message>
        <source>Rehacer: copiar</source>
        <translation>Refazer: copiar</translation>
    </message>
    <message>
        <source>Deshacer: mover</source>
        <translation>Desfazer: mover</translation>
    </message>
    <message>
        <source>Deshacer: copiar</source>
        <translation>Desfazer: copiar</translation>
    </message>
    <message>
        <source>ya existe un elemento con ese nombre</source>
        <translation>já existe um item com esse nome</translation>
    </message>
    <message>
        <source>No se pudo renombrar «%1» a «%2»: %3.</source>
        <translation>Não foi possível renomear “%1” para “%2”: %3.</translation>
    </message>
</context>
<context>
    <name>FilePanel</name>
    <message>
        <source>Cortar</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Nueva pestaña (Ctrl+T)</source>
        <translation>Nova aba (Ctrl+T)</translation>
    </message>
    <message>
        <source>Ruta…</source>
        <translation>Caminho…</translation>
    </message>
    <message>
        <source>Ir</source>
        <translation>Ir</translation>
    </message>
    <message>
        <source>Mostrar/ocultar árbol de directorios</source>
        <translation>Mostrar/ocultar a árvore de pastas</translation>
    </message>
    <message>
        <source>Deshacer</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Rehacer</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>Pasta acima</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Detalles</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>Ícones</translation>
    </message>
    <message>
        <source>Íconos por fecha</source>
        <translation>Ícones por data</translation>
    </message>
    <message>
        <source>Deshacer: </source>
        <translation>Desfazer: </translation>
    </message>
    <message>
        <source>Rehacer: </source>
        <translation>Refazer: </translation>
    </message>
    <message>
        <source>Ruta</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>No existe la carpeta «%1».</source>
        <translation>A pasta “%1” não existe.</translation>
    </message>
    <message>
        <source>(vacío)</source>
        <translation>(vazio)</translation>
    </message>
    <message>
        <source>Carpeta</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>¿Enviar a la papelera «%1»?</source>
        <translation>Mover “%1” para a lixeira?</translation>
    </message>
    <message numerus="yes">
        <source>¿Enviar a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>Mover %Ln item para a lixeira?</numerusform>
            <numerusform>Mover %Ln itens para a lixeira?</numerusform>
        </translation>
    </message>
    <message>
        <source>Enviar a la papelera</source>
        <translation>Mover para a lixeira</translation>
    </message>
    <message>
        <source>Sí</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Excluir permanentemente</translation>
    </message>
    <message numerus="yes">
        <source>¿Eliminar definitivamente %Ln elemento(s)?</source>
        <translation>
            <numerusform>Excluir %Ln item permanentemente?</numerusform>
            <numerusform>Excluir %Ln itens permanentemente?</numerusform>
        </translation>
    </message>
    <message>
        <source>No pasa por la papelera: esta acción no se puede deshacer.</source>
        <translation>Não passa pela lixeira: esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>eliminar</source>
        <translation>excluir</translation>
    </message>
    <message>
        <source>renombrar</source>
        <translation>renomear</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Abrir en nueva pestaña</source>
        <translation>Abrir em nova aba</translation>
    </message>
    <message>
        <source>Agregar a Accesos</source>
        <translation>Adicionar aos Locais</translation>
    </message>
    <message>
        <source>Abrir con</source>
        <translation>Abrir com</translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation>Copiar caminho</translation>
    </message>
    <message>
        <source>Copiar nombre</source>
        <translation>Copiar nome</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Renomear</translation>
    </message>
    <message numerus="yes">
        <source>Renombrar %Ln elementos…</source>
        <translation>
            <numerusform>Renomear %Ln item…</numerusform>
            <numerusform>Renomear %Ln itens…</numerusform>
        </translation>
    </message>
    <message>
        <source>Convertir formato…</source>
        <translation>Converter formato…</translation>
    </message>
    <message>
        <source>Extraer aquí</source>
        <translation>Extrair aqui</translation>
    </message>
    <message>
        <source>Extraer en «%1»</source>
        <translation>Extrair em “%1”</translation>
    </message>
    <message>
        <source>Extraer cada uno en su carpeta</source>
        <translation>Extrair cada um em sua própria pasta</translation>
    </message>
    <message>
        <source>Comprimir</source>
        <translation>Compactar</translation>
    </message>
    <message>
        <source>Enviar</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Por correo electrónico…</source>
        <translation>Por e-mail…</translation>
    </message>
    <message>
        <source>No hay métodos disponibles</source>
        <translation>Nenhum método disponível</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Abrir terminal aquí</source>
        <translation>Abrir terminal aqui</translation>
    </message>
    <message>
        <source>Abrir terminal como administrador</source>
        <translation>Abrir terminal como administrador</translation>
    </message>
    <message>
        <source>Crear nuevo</source>
        <translation>Criar novo</translation>
    </message>
    <message>
        <source>Carpeta…</source>
        <translation>Pasta…</translation>
    </message>
    <message>
        <source>Archivo de texto…</source>
        <translation>Arquivo de texto…</translation>
    </message>
    <message>
        <source>Archivo vacío…</source>
        <translation>Arquivo vazio…</translation>
    </message>
    <message>
        <source>Desde una plantilla</source>
        <translation>A partir de um modelo</translation>
    </message>
    <message>
        <source>Pegar archivos</source>
        <translation>Colar arquivos</translation>
    </message>
    <message>
        <source>Guardar portapapeles como…</source>
        <translation>Salvar área de transferência como…</translation>
    </message>
    <message>
        <source>Vista previa</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Propiedades de esta carpeta</source>
        <translation>Propriedades desta pasta</translation>
    </message>
    <message>
        <source>Analizar espacio…</source>
        <translation>Analisar uso do disco…</translation>
    </message>
    <message>
        <source>Ver archivos ocultos en este panel</source>
        <translation>Mostrar arquivos ocultos neste painel</translation>
    </message>
    <message>
        <source>Descargar…</source>
        <translation>Baixar…</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Copiar ruta remota</source>
        <translation>Copiar caminho remoto</translation>
    </message>
    <message>
        <source>Subir archivos aquí…</source>
        <translation>Enviar arquivos para esta pasta…</translation>
    </message>
    <message>
        <source>Subir una carpeta…</source>
        <translation>Enviar uma pasta…</translation>
    </message>
    <message>
        <source>Listando %1…</source>
        <translation>Listando %1…</translation>
    </message>
    <message>
        <source>archivo</source>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>Nombre del archivo resultante:</source>
        <translation>Nome do arquivo compactado:</translation>
    </message>
    <message>
        <source>Ya existe «%1». ¿Reemplazarlo?</source>
        <translation>“%1” já existe. Substituí-lo?</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Comprimiendo %1…</source>
        <translation>Compactando %1…</translation>
    </message>
    <message>
        <source>comprimir</source>
        <translation>compactar</translation>
    </message>
    <message>
        <source>Listo: %1</source>
        <translation>Concluído: %1</translation>
    </message>
    <message>
        <source>No se pudo crear el archivo comprimido:
%1</source>
        <translation>Não foi possível criar o arquivo compactado:
%1</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>crear la carpeta</source>
        <translation>criar a pasta</translation>
    </message>
    <message>
        <source>Nuevo archivo de texto</source>
        <translation>Novo arquivo de texto</translation>
    </message>
    <message>
        <source>nuevo.txt</source>
        <translation>novo.txt</translation>
    </message>
    <message>
        <source>Nuevo archivo vacío</source>
        <translation>Novo arquivo vazio</translation>
    </message>
    <message>
        <source>crear el archivo</source>
        <translation>criar o arquivo</translation>
    </message>
    <message>
        <source>«%1» ya existe.</source>
        <translation>“%1” já existe.</translation>
    </message>
    <message>
        <source>No se pudo crear «%1»: %2</source>
        <translation>Não foi possível criar “%1”: %2</translation>
    </message>
    <message>
        <source>Convertir a %1</source>
        <translation>Converter para %1</translation>
    </message>
    <message>
        <source>Nombre del archivo destino:</source>
        <translation>Nome do arquivo de destino:</translation>
    </message>
    <message>
        <source>Conversión</source>
        <translation>Conversão</translation>
    </message>
    <message>
        <source>El archivo destino es el mismo que el original.
Elija otro nombre para no perder el original.</source>
        <translation>O arquivo de destino é o mesmo que o original.
Escolha outro nome para não perder o original.</translation>
    </message>
    <message>
        <source>La carpeta «%1» no existe.</source>
        <translation>A pasta “%1” não existe.</translation>
    </message>
    <message>
        <source>«%1» no es un nombre válido.</source>
        <translation>“%1” não é um nome válido.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln elemento(s) — %1 sel., %2</source>
        <translation>
            <numerusform>%Ln item — %1 selec., %2</numerusform>
            <numerusform>%Ln itens — %1 selec., %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Sin aplicaciones disponibles</source>
        <translation>Nenhum aplicativo disponível</translation>
    </message>
    <message>
        <source>Otra aplicación…</source>
        <translation>Outro aplicativo…</translation>
    </message>
    <message>
        <source>Aplicación por defecto (xdg-open)</source>
        <translation>Aplicativo padrão (xdg-open)</translation>
    </message>
    <message>
        <source>No se encontró ningún emulador de terminal.</source>
        <translation>Nenhum emulador de terminal foi encontrado.</translation>
    </message>
    <message>
        <source>Con otra aplicación…</source>
        <translation>Com outro aplicativo…</translation>
    </message>
    <message>
        <source>Subiendo… %1 %</source>
        <translation>Enviando… %1 %</translation>
    </message>
    <message>
        <source>Error SFTP: %1</source>
        <translation>Erro de SFTP: %1</translation>
    </message>
    <message>
        <source>Error FTP: %1</source>
        <translation>Erro de FTP: %1</translation>
    </message>
    <message>
        <source>Conectando con %1…</source>
        <translation>Conectando a %1…</translation>
    </message>
    <message>
        <source>Servidor SSH desconocido</source>
        <translation>Servidor SSH desconhecido</translation>
    </message>
    <message>
        <source>Es la primera vez que se conecta a %1, así que no se puede confirmar que sea el servidor correcto.</source>
        <translation>Esta é a primeira conexão a %1, portanto não é possível confirmar que seja o servidor correto.</translation>
    </message>
    <message>
        <source>Huella de la clave %1:
%2

Compárela con la del servidor (allí: ssh-keygen -lf /etc/ssh/ssh_host_%3_key.pub). ¿Confiar en este servidor y recordar su clave?</source>
        <translation>Impressão digital da chave %1:
%2

Compare-a com a do servidor (lá: ssh-keygen -lf /etc/ssh/ssh_host_%3_key.pub). Confiar neste servidor e memorizar a chave dele?</translation>
    </message>
    <message>
        <source>Frase de paso de la clave %1:</source>
        <translation>Frase secreta da chave %1:</translation>
    </message>
    <message>
        <source>La frase de paso no era correcta.</source>
        <translation>A frase secreta não estava correta.</translation>
    </message>
    <message>
        <source>Clave SSH protegida</source>
        <translation>Chave SSH protegida</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Modificação</translation>
    </message>
    <message>
        <source>Directorio</source>
        <translation>Pasta</translation>
    </message>
    <message numerus="yes">
        <source>%Ln ítem(s) — %1</source>
        <translation>
            <numerusform>%Ln item — %1</numerusform>
            <numerusform>%Ln itens — %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Error al descargar: %1</source>
        <translation>Falha ao baixar: %1</translation>
    </message>
    <message>
        <source>nombre no válido</source>
        <translation>nome inválido</translation>
    </message>
    <message>
        <source>Descargando %1…</source>
        <translation>Baixando %1…</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>«%1» es un programa o un lanzador: se abre como texto</source>
        <translation>“%1” é um programa ou um lançador: será aberto como texto</translation>
    </message>
    <message>
        <source>«%1» es un programa o un lanzador y no hay un editor de texto para abrirlo</source>
        <translation>“%1” é um programa ou um lançador e não há um editor de texto para abri-lo</translation>
    </message>
    <message>
        <source>Guardar archivo remoto</source>
        <translation>Salvar arquivo remoto</translation>
    </message>
    <message>
        <source>Descarga completa: %1</source>
        <translation>Download concluído: %1</translation>
    </message>
    <message>
        <source>Ya existen en el servidor</source>
        <translation>Já existem no servidor</translation>
    </message>
    <message>
        <source>Estos archivos ya están en el servidor:
%1

¿Reemplazarlos?</source>
        <translation>Estes arquivos já estão no servidor:
%1

Substituí-los?</translation>
    </message>
    <message>
        <source>Omitirlos</source>
        <translation>Ignorá-los</translation>
    </message>
    <message>
        <source>Subiendo…</source>
        <translation>Enviando…</translation>
    </message>
    <message>
        <source>Subir archivos</source>
        <translation>Enviar arquivos</translation>
    </message>
    <message>
        <source>Subiendo %1 (%2 de %3)…</source>
        <translation>Enviando %1 (%2 de %3)…</translation>
    </message>
    <message>
        <source>No se pudieron subir:
%1</source>
        <translation>Não foi possível enviar:
%1</translation>
    </message>
    <message numerus="yes">
        <source>Subida completa: %Ln archivo(s)</source>
        <translation>
            <numerusform>Envio concluído: %Ln arquivo</numerusform>
            <numerusform>Envio concluído: %Ln arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Nuevo nombre:</source>
        <translation>Novo nome:</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Error al renombrar: %1</source>
        <translation>Falha ao renomear: %1</translation>
    </message>
    <message>
        <source>Subir a %1</source>
        <translation>Enviar para %1</translation>
    </message>
    <message>
        <source>«%1» no es un nombre de archivo válido.</source>
        <translation>“%1” não é um nome de arquivo válido.</translation>
    </message>
    <message>
        <source>«%1» es la plantilla misma: elija otro nombre.</source>
        <translation>“%1” é o próprio modelo: escolha outro nome.</translation>
    </message>
    <message>
        <source>Creando «%1»…</source>
        <translation>Criando “%1”…</translation>
    </message>
    <message>
        <source>No se pudo crear %1.</source>
        <translation>Não foi possível criar %1.</translation>
    </message>
    <message>
        <source>⚠  Modo ROOT activo  —  los cambios afectan al sistema  ⚠</source>
        <translation>⚠  Modo ROOT ativo  —  as alterações afetam o sistema  ⚠</translation>
    </message>
    <message>
        <source>Desactivar</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Ejecutando como root: %1…</source>
        <translation>Executando como root: %1…</translation>
    </message>
    <message>
        <source>Listo (root): %1</source>
        <translation>Concluído (root): %1</translation>
    </message>
    <message>
        <source>Cancelado: %1</source>
        <translation>Cancelado: %1</translation>
    </message>
    <message>
        <source>Falló (root): %1</source>
        <translation>Falhou (root): %1</translation>
    </message>
    <message>
        <source>Modo root</source>
        <translation>Modo root</translation>
    </message>
    <message>
        <source>No se pudo %1 como root:
%2</source>
        <translation>Não foi possível %1 como root:
%2</translation>
    </message>
    <message>
        <source>El modo root no está disponible desde este panel.
Use &apos;Abrir terminal como administrador&apos; para operaciones elevadas.</source>
        <translation>O modo root não está disponível neste painel.
Use “Abrir terminal como administrador” para operações com privilégios elevados.</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1»: %2.</source>
        <translation>Não foi possível abrir “%1”: %2.</translation>
    </message>
    <message numerus="yes">
        <source>… y %Ln carpeta(s) más</source>
        <translation>
            <numerusform>… e mais %Ln pasta</numerusform>
            <numerusform>… e mais %Ln pastas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FtpBackend</name>
    <message>
        <source>Buscando la dirección de %1…</source>
        <translation>Procurando o endereço de %1…</translation>
    </message>
    <message>
        <source>Abriendo la conexión TCP…</source>
        <translation>Abrindo a conexão TCP…</translation>
    </message>
    <message>
        <source>Conectando con %1:%2…</source>
        <translation>Conectando a %1:%2…</translation>
    </message>
    <message>
        <source>Conexión cerrada por el servidor</source>
        <translation>Conexão encerrada pelo servidor</translation>
    </message>
    <message>
        <source>Conexión establecida con %1:%2; se espera la bienvenida del servidor</source>
        <translation>Conectado a %1:%2; aguardando a saudação do servidor</translation>
    </message>
    <message>
        <source>El servidor envió una respuesta demasiado larga</source>
        <translation>O servidor enviou uma resposta longa demais</translation>
    </message>
    <message>
        <source>Error de conexión TCP</source>
        <translation>Erro de conexão TCP</translation>
    </message>
    <message>
        <source>Tiempo de espera agotado</source>
        <translation>Tempo de espera esgotado</translation>
    </message>
    <message>
        <source>El usuario o la contraseña contienen saltos de línea o caracteres nulos</source>
        <translation>O usuário ou a senha contêm quebras de linha ou caracteres nulos</translation>
    </message>
    <message>
        <source>Bienvenida inesperada: %1</source>
        <translation>Saudação inesperada: %1</translation>
    </message>
    <message>
        <source>Error de usuario (%1): %2</source>
        <translation>Erro de usuário (%1): %2</translation>
    </message>
    <message>
        <source>Acceso denegado (%1): %2</source>
        <translation>Acesso negado (%1): %2</translation>
    </message>
    <message>
        <source>El servidor no acepta el modo binario (TYPE I): %1</source>
        <translation>O servidor não aceita o modo binário (TYPE I): %1</translation>
    </message>
    <message>
        <source>No se entendió la respuesta a EPSV: se usa PASV</source>
        <translation>A resposta ao EPSV não foi entendida: usando PASV</translation>
    </message>
    <message>
        <source>El servidor no admite EPSV: se usa PASV</source>
        <translation>O servidor não suporta EPSV: usando PASV</translation>
    </message>
    <message>
        <source>Error PASV (%1): %2</source>
        <translation>Erro de PASV (%1): %2</translation>
    </message>
    <message>
        <source>Error PASV para subida (%1): %2</source>
        <translation>Erro de PASV no envio (%1): %2</translation>
    </message>
    <message>
        <source>Error PASV para descarga (%1): %2</source>
        <translation>Erro de PASV no download (%1): %2</translation>
    </message>
    <message>
        <source>Respuesta PASV inválida: %1</source>
        <translation>Resposta de PASV inválida: %1</translation>
    </message>
    <message>
        <source>Error MKD (%1): %2</source>
        <translation>Erro de MKD (%1): %2</translation>
    </message>
    <message>
        <source>Error al eliminar (%1): %2</source>
        <translation>Erro ao excluir (%1): %2</translation>
    </message>
    <message>
        <source>Error RNFR (%1): %2</source>
        <translation>Erro de RNFR (%1): %2</translation>
    </message>
    <message>
        <source>Error RNTO (%1): %2</source>
        <translation>Erro de RNTO (%1): %2</translation>
    </message>
    <message>
        <source>Sesión iniciada como %1</source>
        <translation>Sessão iniciada como %1</translation>
    </message>
    <message>
        <source>El servidor cerró la conexión por inactividad (%1): se vuelve a conectar al usarla</source>
        <translation>O servidor encerrou a conexão por inatividade (%1): ela será reaberta no próximo uso</translation>
    </message>
    <message>
        <source>El servidor había cerrado la conexión: se vuelve a conectar</source>
        <translation>O servidor tinha encerrado a conexão: reconectando</translation>
    </message>
    <message>
        <source>No hay conexión con el servidor</source>
        <translation>Não há conexão com o servidor</translation>
    </message>
    <message>
        <source>La ruta contiene saltos de línea o caracteres nulos: %1</source>
        <translation>O caminho contém quebras de linha ou caracteres nulos: %1</translation>
    </message>
    <message>
        <source>No se puede escribir: %1</source>
        <translation>Não é possível gravar: %1</translation>
    </message>
    <message>
        <source>No se puede leer: %1</source>
        <translation>Não é possível ler: %1</translation>
    </message>
    <message>
        <source>Conexión de datos con %1:%2</source>
        <translation>Conexão de dados com %1:%2</translation>
    </message>
    <message>
        <source>Error de transferencia (%1): %2</source>
        <translation>Erro de transferência (%1): %2</translation>
    </message>
    <message>
        <source>No se pudo listar (%1): %2</source>
        <translation>Não foi possível listar (%1): %2</translation>
    </message>
    <message>
        <source>Error STOR (%1): %2</source>
        <translation>Erro de STOR (%1): %2</translation>
    </message>
    <message>
        <source>Error RETR (%1): %2</source>
        <translation>Erro de RETR (%1): %2</translation>
    </message>
    <message>
        <source>El listado de %1 es demasiado grande</source>
        <translation>A listagem de %1 é grande demais</translation>
    </message>
    <message>
        <source>No se pudo poner el archivo subido en su sitio (%1): %2</source>
        <translation>Não foi possível colocar o arquivo enviado no lugar (%1): %2</translation>
    </message>
    <message>
        <source>El original quedó como %1.</source>
        <translation>O original ficou como %1.</translation>
    </message>
    <message>
        <source>Listado de %1 recibido</source>
        <translation>Listagem de %1 recebida</translation>
    </message>
    <message>
        <source>La subida de %1 se interrumpió: el original quedó como %2</source>
        <translation>O envio de %1 foi interrompido: o original ficou como %2</translation>
    </message>
    <message>
        <source>La subida de %1 se interrumpió: su archivo parcial %2 quedó en el servidor</source>
        <translation>O envio de %1 foi interrompido: o arquivo parcial %2 ficou no servidor</translation>
    </message>
    <message>
        <source>Se borró el archivo parcial %1</source>
        <translation>O arquivo parcial %1 foi excluído</translation>
    </message>
    <message>
        <source>No se pudo borrar el archivo parcial %1: %2</source>
        <translation>Não foi possível excluir o arquivo parcial %1: %2</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Ayuda</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>No se encontró nada.</source>
        <translation>Nada encontrado.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln tema(s) encontrado(s).</source>
        <translation>
            <numerusform>%Ln tópico encontrado.</numerusform>
            <numerusform>%Ln tópicos encontrados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ayuda — Ombrelune Tessarine</source>
        <translation>Ajuda — Ombrelune Tessarine</translation>
    </message>
    <message>
        <source>Contenido</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>Índice remissivo</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Escriba para ir al término…</source>
        <translation>Digite para ir a um termo…</translation>
    </message>
    <message>
        <source>Palabras o «frase entre comillas»</source>
        <translation>Palavras ou &quot;frase entre aspas&quot;</translation>
    </message>
    <message>
        <source>Buscar en todo el manual</source>
        <translation>Pesquisar em todo o manual</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>LayoutConfig</name>
    <message>
        <source>Un panel</source>
        <translation>Um painel</translation>
    </message>
    <message>
        <source>Dos paneles (horizontal)</source>
        <translation>Dois painéis (horizontal)</translation>
    </message>
    <message>
        <source>Dos paneles (vertical)</source>
        <translation>Dois painéis (vertical)</translation>
    </message>
    <message>
        <source>Tres paneles (derecha)</source>
        <translation>Três painéis (direita)</translation>
    </message>
    <message>
        <source>Tres paneles (izquierda)</source>
        <translation>Três painéis (esquerda)</translation>
    </message>
    <message>
        <source>Tres paneles (arriba)</source>
        <translation>Três painéis (em cima)</translation>
    </message>
    <message>
        <source>Tres paneles (abajo)</source>
        <translation>Três painéis (embaixo)</translation>
    </message>
    <message>
        <source>Cuatro paneles (horizontal)</source>
        <translation>Quatro painéis (horizontal)</translation>
    </message>
    <message>
        <source>Cuatro paneles (vertical)</source>
        <translation>Quatro painéis (vertical)</translation>
    </message>
    <message>
        <source>Cuatro paneles (grilla)</source>
        <translation>Quatro painéis (grade)</translation>
    </message>
    <message>
        <source>Cuatro paneles (ancho arriba)</source>
        <translation>Quatro painéis (largo em cima)</translation>
    </message>
    <message>
        <source>Cuatro paneles (ancho abajo)</source>
        <translation>Quatro painéis (largo embaixo)</translation>
    </message>
    <message>
        <source>Cuatro paneles (ancho izquierda)</source>
        <translation>Quatro painéis (largo à esquerda)</translation>
    </message>
    <message>
        <source>Cuatro paneles (ancho derecha)</source>
        <translation>Quatro painéis (largo à direita)</translation>
    </message>
    <message>
        <source>Tres paneles (horizontal)</source>
        <translation>Três painéis (horizontal)</translation>
    </message>
    <message>
        <source>Tres paneles (vertical)</source>
        <translation>Três painéis (vertical)</translation>
    </message>
    <message>
        <source>Cuatro paneles (dos columnas y derecha partida)</source>
        <translation>Quatro painéis (duas colunas e direita dividida)</translation>
    </message>
    <message>
        <source>Cuatro paneles (izquierda partida y dos columnas)</source>
        <translation>Quatro painéis (esquerda dividida e duas colunas)</translation>
    </message>
    <message>
        <source>Cuatro paneles (arriba partido y dos filas)</source>
        <translation>Quatro painéis (em cima dividido e duas linhas)</translation>
    </message>
    <message>
        <source>Cuatro paneles (dos filas y abajo partido)</source>
        <translation>Quatro painéis (duas linhas e embaixo dividido)</translation>
    </message>
</context>
<context>
    <name>LayoutPickerWidget</name>
    <message>
        <source>1 panel</source>
        <translation>1 painel</translation>
    </message>
    <message>
        <source>2 paneles</source>
        <translation>2 painéis</translation>
    </message>
    <message>
        <source>3 paneles</source>
        <translation>3 painéis</translation>
    </message>
    <message>
        <source>4 paneles</source>
        <translation>4 painéis</translation>
    </message>
</context>
<context>
    <name>LocalBackend</name>
    <message>
        <source>Directorio no encontrado: %1</source>
        <translation>Pasta não encontrada: %1</translation>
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
        <translation>Essa conexão SSH já está encerrada</translation>
    </message>
    <message>
        <source>Copiar a…</source>
        <translation>Copiar para…</translation>
    </message>
    <message>
        <source>Mover a…</source>
        <translation>Mover para…</translation>
    </message>
    <message>
        <source>Enviar a la papelera</source>
        <translation>Mover para a lixeira</translation>
    </message>
    <message numerus="yes">
        <source>¿Enviar a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>Mover %Ln item para a lixeira?</numerusform>
            <numerusform>Mover %Ln itens para a lixeira?</numerusform>
        </translation>
    </message>
    <message>
        <source>Sí</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>«%1» no es un nombre de carpeta válido.</source>
        <translation>“%1” não é um nome de pasta válido.</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Barra de ferramentas principal</translation>
    </message>
    <message>
        <source>Paneles ▾</source>
        <translation>Painéis ▾</translation>
    </message>
    <message>
        <source>Distribución de paneles</source>
        <translation>Distribuição dos painéis</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Edición</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Vista</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Herramientas</source>
        <translation>&amp;Ferramentas</translation>
    </message>
    <message>
        <source>&amp;Preferencias</source>
        <translation>&amp;Preferências</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>A&amp;yuda</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Rehacer</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Enviar a la papelera</source>
        <translation>&amp;Mover para a lixeira</translation>
    </message>
    <message>
        <source>Eliminar de&amp;finitivamente</source>
        <translation>Excluir &amp;permanentemente</translation>
    </message>
    <message>
        <source>Re&amp;nombrar</source>
        <translation>Re&amp;nomear</translation>
    </message>
    <message>
        <source>Nueva car&amp;peta</source>
        <translation>Nova pas&amp;ta</translation>
    </message>
    <message>
        <source>Seleccionar &amp;todo</source>
        <translation>Selecionar t&amp;udo</translation>
    </message>
    <message>
        <source>&amp;Invertir selección</source>
        <translation>&amp;Inverter seleção</translation>
    </message>
    <message>
        <source>&amp;Detalles</source>
        <translation>&amp;Detalhes</translation>
    </message>
    <message>
        <source>&amp;Lista</source>
        <translation>&amp;Lista</translation>
    </message>
    <message>
        <source>&amp;Íconos</source>
        <translation>Í&amp;cones</translation>
    </message>
    <message>
        <source>Íconos por &amp;fecha</source>
        <translation>Ícones por da&amp;ta</translation>
    </message>
    <message>
        <source>&amp;Vista previa</source>
        <translation>&amp;Visualização</translation>
    </message>
    <message>
        <source>&amp;Buscar…</source>
        <translation>&amp;Pesquisar…</translation>
    </message>
    <message>
        <source>Renombrado por &amp;lotes…</source>
        <translation>Renomear em &amp;lote…</translation>
    </message>
    <message>
        <source>&amp;Conectar FTP…</source>
        <translation>&amp;Conectar a FTP…</translation>
    </message>
    <message>
        <source>Eventos de la conexión FTP</source>
        <translation>Eventos da conexão FTP</translation>
    </message>
    <message>
        <source>Servidores &amp;SSH…</source>
        <translation>Servidores &amp;SSH…</translation>
    </message>
    <message>
        <source>&amp;Pegar como archivo…</source>
        <translation>Colar como &amp;arquivo…</translation>
    </message>
    <message>
        <source>Con&amp;vertir archivos…</source>
        <translation>Con&amp;verter arquivos…</translation>
    </message>
    <message>
        <source>Analizar espacio en &amp;disco…</source>
        <translation>Analisar uso do &amp;disco…</translation>
    </message>
    <message>
        <source>Mostrar archivos &amp;ocultos</source>
        <translation>Mostrar arquivos &amp;ocultos</translation>
    </message>
    <message>
        <source>Modo &amp;nocturno</source>
        <translation>Modo &amp;escuro</translation>
    </message>
    <message>
        <source>&amp;Preferencias…</source>
        <translation>&amp;Preferências…</translation>
    </message>
    <message>
        <source>&amp;Ayuda…</source>
        <translation>&amp;Ajuda…</translation>
    </message>
    <message>
        <source>Árbol</source>
        <translation>Árvore</translation>
    </message>
    <message>
        <source>Vista previa — Ombrelune Tessarine</source>
        <translation>Visualização — Ombrelune Tessarine</translation>
    </message>
    <message>
        <source>Conexión remota FTP</source>
        <translation>Conexão remota FTP</translation>
    </message>
    <message>
        <source>Servidores SSH</source>
        <translation>Servidores SSH</translation>
    </message>
    <message>
        <source>Acerca de Ombrelune Tessarine</source>
        <translation>Sobre o Ombrelune Tessarine</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ombrelune Tessarine&lt;/b&gt; v%1&lt;br&gt;Administrador de archivos multi-panel</source>
        <translation>&lt;b&gt;Ombrelune Tessarine&lt;/b&gt; v%1&lt;br&gt;Gerenciador de arquivos com vários painéis</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>La carpeta original ya no existe; se muestra %1</source>
        <translation>A pasta original não existe mais; mostrando %1</translation>
    </message>
    <message>
        <source>Operaciones en curso</source>
        <translation>Operações em andamento</translation>
    </message>
    <message>
        <source>Hay copias o movimientos de archivos en curso.
Si los cancela, lo ya copiado queda en el destino.</source>
        <translation>Há cópias ou movimentações de arquivos em andamento.
Se você cancelá-las, o que já foi copiado fica no destino.</translation>
    </message>
    <message>
        <source>Esperar y salir</source>
        <translation>Aguardar e sair</translation>
    </message>
    <message>
        <source>Cancelarlas y salir</source>
        <translation>Cancelá-las e sair</translation>
    </message>
    <message>
        <source>No salir</source>
        <translation>Não sair</translation>
    </message>
    <message>
        <source>Convertir archivos</source>
        <translation>Converter arquivos</translation>
    </message>
    <message>
        <source>Hay conversiones en curso.
¿Salir cuando terminen?</source>
        <translation>Há conversões em andamento.
Sair quando terminarem?</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Esperando que terminen las operaciones de archivos…</source>
        <translation>Aguardando o término das operações com arquivos…</translation>
    </message>
    <message>
        <source>Esperando que terminen las conversiones…</source>
        <translation>Aguardando o término das conversões…</translation>
    </message>
    <message>
        <source>Renombrado por lotes</source>
        <translation>Renomear em lote</translation>
    </message>
    <message>
        <source>Seleccione al menos un archivo.</source>
        <translation>Selecione pelo menos um arquivo.</translation>
    </message>
    <message>
        <source>Portapapeles</source>
        <translation>Área de transferência</translation>
    </message>
    <message>
        <source>El portapapeles no contiene contenido guardable como archivo.</source>
        <translation>A área de transferência não contém nada que possa ser salvo como arquivo.</translation>
    </message>
    <message>
        <source>No existe: %1</source>
        <translation>Não existe: %1</translation>
    </message>
    <message>
        <source>Ejecutar</source>
        <translation>Executar</translation>
    </message>
    <message>
        <source>¿Ejecutar «%1»?</source>
        <translation>Executar “%1”?</translation>
    </message>
    <message>
        <source>Convertir</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Seleccione archivos a convertir.</source>
        <translation>Selecione os arquivos a converter.</translation>
    </message>
    <message>
        <source>Formato no soportado.</source>
        <translation>Formato não suportado.</translation>
    </message>
    <message>
        <source>Formato de salida:</source>
        <translation>Formato de saída:</translation>
    </message>
    <message>
        <source>Directorio de salida</source>
        <translation>Pasta de saída</translation>
    </message>
    <message numerus="yes">
        <source>%Ln archivo(s) de destino ya existen en la carpeta de salida.
«Reemplazar» los envía a la papelera.</source>
        <translation>
            <numerusform>%Ln arquivo de destino já existe na pasta de saída.
“Substituir” o envia para a lixeira.</numerusform>
            <numerusform>%Ln arquivos de destino já existem na pasta de saída.
“Substituir” os envia para a lixeira.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>No se pudo enviar a la papelera: %1</source>
        <translation>Não foi possível mover para a lixeira: %1</translation>
    </message>
    <message numerus="yes">
        <source>Se omitieron %Ln archivo(s) porque ya están en formato %1 en esa carpeta.</source>
        <translation>
            <numerusform>%Ln arquivo foi ignorado porque já está no formato %1 nessa pasta.</numerusform>
            <numerusform>%Ln arquivos foram ignorados porque já estão no formato %1 nessa pasta.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Convirtiendo %Ln archivo(s)…</source>
        <translation>
            <numerusform>Convertendo %Ln arquivo…</numerusform>
            <numerusform>Convertendo %Ln arquivos…</numerusform>
        </translation>
    </message>
    <message>
        <source>No se pudo convertir: %1</source>
        <translation>Não foi possível converter: %1</translation>
    </message>
    <message>
        <source>Convertidos: %1</source>
        <translation>Convertidos: %1</translation>
    </message>
    <message>
        <source>Conexión remota FTP/SFTP</source>
        <translation>Conexão remota FTP/SFTP</translation>
    </message>
    <message>
        <source>Remoto: %1@%2</source>
        <translation>Remoto: %1@%2</translation>
    </message>
    <message>
        <source>Gestor de archivos predeterminado</source>
        <translation>Gerenciador de arquivos padrão</translation>
    </message>
    <message>
        <source>¿Quiere que Tessarine sea su gestor de archivos predeterminado?</source>
        <translation>Deseja que o Tessarine seja o seu gerenciador de arquivos padrão?</translation>
    </message>
    <message>
        <source>Las carpetas y las direcciones FTP, SFTP y SSH se abrirán con Tessarine. Puede cambiarlo cuando quiera en Preferencias, en la pestaña «Predeterminados».</source>
        <translation>As pastas e os endereços FTP, SFTP e SSH serão abertos com o Tessarine. Você pode mudar isso quando quiser em Preferências, na aba “Padrões”.</translation>
    </message>
    <message>
        <source>No volver a preguntar</source>
        <translation>Não perguntar novamente</translation>
    </message>
    <message>
        <source>No se pudo completar el cambio.</source>
        <translation>Não foi possível concluir a alteração.</translation>
    </message>
    <message>
        <source>Tessarine es ahora su gestor de archivos predeterminado.</source>
        <translation>O Tessarine agora é o seu gerenciador de arquivos padrão.</translation>
    </message>
    <message>
        <source>Windows no deja que un programa cambie por su cuenta quién abre las direcciones %1: eso sólo lo puede elegir usted, en la Configuración de Windows.</source>
        <translation>O Windows não permite que um programa altere por conta própria o que abre os endereços %1: só você pode escolher isso, nas Configurações do Windows.</translation>
    </message>
    <message>
        <source>Al cerrar este aviso se abre esa página: elija Tessarine en cada una.</source>
        <translation>Ao fechar este aviso, essa página será aberta: escolha o Tessarine em cada um deles.</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1»: %2.</source>
        <translation>Não foi possível abrir “%1”: %2.</translation>
    </message>
    <message>
        <source>Abrir en ventana aparte</source>
        <translation>Abrir em uma janela separada</translation>
    </message>
    <message>
        <source>¿Conectar con %1 por SSH?</source>
        <translation>Conectar a %1 por SSH?</translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Árbol de di&amp;rectorios</source>
        <translation>Árvore de &amp;pastas</translation>
    </message>
    <message>
        <source>Acerca &amp;de…</source>
        <translation>&amp;Sobre…</translation>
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
        <translation>Senha mestra</translation>
    </message>
    <message>
        <source>Ingrese la contraseña maestra para usar las contraseñas FTP guardadas.</source>
        <translation>Digite a senha mestra para usar as senhas de FTP salvas.</translation>
    </message>
    <message>
        <source>Desbloquear</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>La olvidé…</source>
        <translation>Esqueci a senha…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Olvidé la contraseña maestra</source>
        <translation>Esqueci a senha mestra</translation>
    </message>
    <message>
        <source>Se borrarán todas las contraseñas guardadas de FTP y SSH (las conexiones y los servidores se conservan) y podrá crear una nueva contraseña maestra.

¿Continuar?</source>
        <translation>Todas as senhas de FTP e SSH salvas serão apagadas (as conexões e os servidores são mantidos) e você poderá criar uma nova senha mestra.

Continuar?</translation>
    </message>
    <message>
        <source>Borrar y empezar de nuevo</source>
        <translation>Apagar e começar de novo</translation>
    </message>
    <message>
        <source>Contraseña maestra incorrecta.</source>
        <translation>Senha mestra incorreta.</translation>
    </message>
    <message>
        <source>Crear contraseña maestra</source>
        <translation>Criar senha mestra</translation>
    </message>
    <message>
        <source>Las contraseñas FTP se guardan cifradas con una contraseña maestra.
Se le pedirá una vez por sesión, solo cuando haga falta.

Si la olvida, las contraseñas guardadas no se pueden recuperar
(las conexiones se conservan).</source>
        <translation>As senhas de FTP são salvas criptografadas com uma senha mestra.
Ela será pedida uma vez por sessão, somente quando necessário.

Se você esquecê-la, as senhas salvas não poderão ser recuperadas
(as conexões são mantidas).</translation>
    </message>
    <message>
        <source>Contraseña maestra:</source>
        <translation>Senha mestra:</translation>
    </message>
    <message>
        <source>Repetir:</source>
        <translation>Confirmar:</translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>La contraseña maestra debe tener al menos %1 caracteres.</source>
        <translation>A senha mestra deve ter pelo menos %1 caracteres.</translation>
    </message>
    <message>
        <source>Las contraseñas no coinciden.</source>
        <translation>As senhas não coincidem.</translation>
    </message>
    <message>
        <source>No se pudo crear la contraseña maestra.</source>
        <translation>Não foi possível criar a senha mestra.</translation>
    </message>
</context>
<context>
    <name>NewDocuments</name>
    <message>
        <source>Documento de texto (.odt)</source>
        <translation>Documento de texto ODF (.odt)</translation>
    </message>
    <message>
        <source>Documento de Word (.docx)</source>
        <translation>Documento do Word (.docx)</translation>
    </message>
    <message>
        <source>Documento de Word 97-2003 (.doc)</source>
        <translation>Documento do Word 97-2003 (.doc)</translation>
    </message>
    <message>
        <source>Texto enriquecido (.rtf)</source>
        <translation>Texto formatado (.rtf)</translation>
    </message>
    <message>
        <source>Hoja de cálculo (.ods)</source>
        <translation>Planilha (.ods)</translation>
    </message>
    <message>
        <source>Hoja de Excel (.xlsx)</source>
        <translation>Planilha do Excel (.xlsx)</translation>
    </message>
    <message>
        <source>Hoja de Excel 97-2003 (.xls)</source>
        <translation>Planilha do Excel 97-2003 (.xls)</translation>
    </message>
    <message>
        <source>Presentación (.odp)</source>
        <translation>Apresentação (.odp)</translation>
    </message>
    <message>
        <source>Presentación de PowerPoint (.pptx)</source>
        <translation>Apresentação do PowerPoint (.pptx)</translation>
    </message>
    <message>
        <source>Presentación de PowerPoint 97-2003 (.ppt)</source>
        <translation>Apresentação do PowerPoint 97-2003 (.ppt)</translation>
    </message>
    <message>
        <source>Dibujo vectorial (.svg)</source>
        <translation>Desenho vetorial (.svg)</translation>
    </message>
    <message>
        <source>Imagen (.png)</source>
        <translation>Imagem (.png)</translation>
    </message>
    <message>
        <source>Documento nuevo</source>
        <translation>Novo documento</translation>
    </message>
    <message>
        <source>No se pudo crear %1.</source>
        <translation>Não foi possível criar %1.</translation>
    </message>
    <message>
        <source>LibreOffice no pudo crear %1.</source>
        <translation>O LibreOffice não conseguiu criar %1.</translation>
    </message>
</context>
<context>
    <name>PermissionsDialog</name>
    <message>
        <source>Permisos: %1</source>
        <translation>Permissões: %1</translation>
    </message>
    <message>
        <source>Permisos</source>
        <translation>Permissões</translation>
    </message>
    <message>
        <source>Leer</source>
        <translation>Leitura</translation>
    </message>
    <message>
        <source>Escribir</source>
        <translation>Escrita</translation>
    </message>
    <message>
        <source>Ejecutar</source>
        <translation>Execução</translation>
    </message>
    <message>
        <source>Propietario</source>
        <translation>Proprietário</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Octal:</source>
        <translation>Octal:</translation>
    </message>
    <message>
        <source>Aplicar también a todo su contenido</source>
        <translation>Aplicar também a todo o conteúdo</translation>
    </message>
    <message>
        <source>Las carpetas internas conservan el permiso de acceso donde tengan lectura.
Los archivos solo quedan ejecutables si ya lo eran. Los enlaces simbólicos no se siguen.</source>
        <translation>As pastas internas mantêm a permissão de acesso onde puderem ser lidas.
Os arquivos só continuam executáveis se já eram. Os links simbólicos não são seguidos.</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PlacesSidebar</name>
    <message>
        <source>Accesos</source>
        <translation>Locais</translation>
    </message>
    <message>
        <source>Recientes</source>
        <translation>Recentes</translation>
    </message>
    <message>
        <source>Archivos y carpetas usados recientemente</source>
        <translation>Arquivos e pastas usados recentemente</translation>
    </message>
    <message>
        <source>Papelera</source>
        <translation>Lixeira</translation>
    </message>
    <message>
        <source>Lo que se envió a la papelera: restaurarlo o eliminarlo definitivamente</source>
        <translation>O que foi movido para a lixeira: restaure ou exclua permanentemente</translation>
    </message>
    <message>
        <source>Escritorio</source>
        <translation>Área de trabalho</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Descargas</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Música</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>Imágenes</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Agregar a Accesos</source>
        <translation>Adicionar aos Locais</translation>
    </message>
    <message>
        <source>Nombre del lugar:</source>
        <translation>Nome do local:</translation>
    </message>
    <message>
        <source>Servidores SSH</source>
        <translation>Servidores SSH</translation>
    </message>
    <message>
        <source>Conectar a %1</source>
        <translation>Conectar a %1</translation>
    </message>
    <message>
        <source>Dispositivos</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>%1 — subvolumen btrfs</source>
        <translation>%1 — subvolume btrfs</translation>
    </message>
    <message>
        <source>%1 (no montado)</source>
        <translation>%1 (não montado)</translation>
    </message>
    <message>
        <source>No montado — %1 (%2)</source>
        <translation>Não montado — %1 (%2)</translation>
    </message>
    <message>
        <source>No montado — %1, %2, %3</source>
        <translation>Não montado — %1, %2, %3</translation>
    </message>
    <message>
        <source>Agregar «%1» a Accesos</source>
        <translation>Adicionar “%1” aos Locais</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Quitar de Accesos</source>
        <translation>Remover dos Locais</translation>
    </message>
    <message>
        <source>Desmontar</source>
        <translation>Desmontar</translation>
    </message>
    <message>
        <source>Expulsar disco</source>
        <translation>Ejetar disco</translation>
    </message>
    <message>
        <source>Montar</source>
        <translation>Montar</translation>
    </message>
    <message>
        <source>Actualizar dispositivos</source>
        <translation>Atualizar dispositivos</translation>
    </message>
    <message>
        <source>No se pudo desmontar «%1»:
%2</source>
        <translation>Não foi possível desmontar “%1”:
%2</translation>
    </message>
    <message>
        <source>Expulsar</source>
        <translation>Ejetar</translation>
    </message>
    <message>
        <source>No se pudo expulsar «%1»:
%2</source>
        <translation>Não foi possível ejetar “%1”:
%2</translation>
    </message>
    <message>
        <source>No se pudo montar «%1»:
%2</source>
        <translation>Não foi possível montar “%1”:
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
        <translation>Abrir pastas e unidades (gerenciador de arquivos)</translation>
    </message>
    <message>
        <source>Buscar archivos en carpetas y unidades</source>
        <translation>Pesquisar arquivos em pastas e unidades</translation>
    </message>
    <message>
        <source>Direcciones FTP (ftp://)</source>
        <translation>Endereços FTP (ftp://)</translation>
    </message>
    <message>
        <source>Direcciones SFTP (sftp://)</source>
        <translation>Endereços SFTP (sftp://)</translation>
    </message>
    <message>
        <source>Conexiones SSH (ssh://)</source>
        <translation>Conexões SSH (ssh://)</translation>
    </message>
    <message>
        <source>Preferencias</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Modo nocturno</source>
        <translation>Modo escuro</translation>
    </message>
    <message>
        <source>Archivos</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Mostrar archivos ocultos (Ctrl+H)</source>
        <translation>Mostrar arquivos ocultos (Ctrl+H)</translation>
    </message>
    <message>
        <source>Idioma de la interfaz</source>
        <translation>Idioma da interface</translation>
    </message>
    <message>
        <source>Vista</source>
        <translation>Exibição</translation>
    </message>
    <message>
        <source>Modo de vista inicial</source>
        <translation>Modo de exibição inicial</translation>
    </message>
    <message>
        <source>Detalles (lista con columnas)</source>
        <translation>Detalhes (lista com colunas)</translation>
    </message>
    <message>
        <source>Lista compacta</source>
        <translation>Lista compacta</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>Ícones</translation>
    </message>
    <message>
        <source>Íconos agrupados por fecha</source>
        <translation>Ícones agrupados por data</translation>
    </message>
    <message>
        <source>Tamaño de íconos</source>
        <translation>Tamanho dos ícones</translation>
    </message>
    <message>
        <source>Ratón</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Abrir archivos y carpetas</source>
        <translation>Abrir arquivos e pastas</translation>
    </message>
    <message>
        <source>Con doble clic  (recomendado)</source>
        <translation>Com clique duplo  (recomendado)</translation>
    </message>
    <message>
        <source>Con un solo clic</source>
        <translation>Com um único clique</translation>
    </message>
    <message>
        <source>&lt;i&gt;El clic simple abre el archivo o carpeta de inmediato.
El doble clic permite seleccionar sin abrir.&lt;/i&gt;</source>
        <translation>&lt;i&gt;O clique único abre o arquivo ou a pasta imediatamente.
O clique duplo permite selecionar sem abrir.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Predeterminados</source>
        <translation>Padrões</translation>
    </message>
    <message>
        <source>Usar Tessarine como programa predeterminado para</source>
        <translation>Usar o Tessarine como programa padrão para</translation>
    </message>
    <message>
        <source>Carpetas que piden otros programas</source>
        <translation>Pastas solicitadas por outros programas</translation>
    </message>
    <message>
        <source>En una pestaña nueva de la ventana abierta (recomendado)</source>
        <translation>Em uma nova aba da janela aberta (recomendado)</translation>
    </message>
    <message>
        <source>En una ventana nueva</source>
        <translation>Em uma nova janela</translation>
    </message>
    <message>
        <source>Al abrir, preguntar si Tessarine no es el gestor de archivos predeterminado</source>
        <translation>Ao iniciar, perguntar se o Tessarine não for o gerenciador de arquivos padrão</translation>
    </message>
    <message>
        <source>Ahora: %1</source>
        <translation>Atual: %1</translation>
    </message>
    <message>
        <source>No se pudo completar el cambio.</source>
        <translation>Não foi possível concluir a alteração.</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Windows no deja que un programa cambie por su cuenta quién abre las direcciones %1: eso sólo lo puede elegir usted, en la Configuración de Windows.</source>
        <translation>O Windows não permite que um programa altere por conta própria o que abre os endereços %1: só você pode escolher isso, nas Configurações do Windows.</translation>
    </message>
    <message>
        <source>Al cerrar este aviso se abre esa página: elija Tessarine en cada una.</source>
        <translation>Ao fechar este aviso, essa página será aberta: escolha o Tessarine em cada um deles.</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Vista previa — Ombrelune Tessarine</source>
        <translation>Visualização — Ombrelune Tessarine</translation>
    </message>
    <message>
        <source>(ningún archivo)</source>
        <translation>(nenhum arquivo)</translation>
    </message>
    <message>
        <source>Vista previa — %1</source>
        <translation>Visualização — %1</translation>
    </message>
    <message>
        <source>Reducir (Ctrl+−)</source>
        <translation>Diminuir zoom (Ctrl+−)</translation>
    </message>
    <message>
        <source>Ajustar (Ctrl+0)</source>
        <translation>Ajustar à janela (Ctrl+0)</translation>
    </message>
    <message>
        <source>Ampliar (Ctrl++)</source>
        <translation>Aumentar zoom (Ctrl++)</translation>
    </message>
    <message>
        <source>Copiar al portapapeles (Ctrl+Shift+C)</source>
        <translation>Copiar para a área de transferência (Ctrl+Shift+C)</translation>
    </message>
    <message>
        <source>Anterior (Shift+Enter)</source>
        <translation>Ocorrência anterior (Shift+Enter)</translation>
    </message>
    <message>
        <source>Siguiente (Enter)</source>
        <translation>Próxima ocorrência (Enter)</translation>
    </message>
    <message>
        <source>Buscar en el documento… (Ctrl+F)</source>
        <translation>Localizar no documento… (Ctrl+F)</translation>
    </message>
    <message>
        <source>Seleccione un archivo para verlo aquí</source>
        <translation>Selecione um arquivo para visualizá-lo aqui</translation>
    </message>
    <message>
        <source>Tipo: %1

Sin vista previa para este formato.</source>
        <translation>Tipo: %1

Não há visualização para este formato.</translation>
    </message>
    <message>
        <source>Cargando vista previa…</source>
        <translation>Carregando visualização…</translation>
    </message>
    <message>
        <source>No se pudo decodificar la imagen.
(%1)</source>
        <translation>Não foi possível decodificar a imagem.
(%1)</translation>
    </message>
    <message>
        <source>Cargando PDF…</source>
        <translation>Carregando PDF…</translation>
    </message>
    <message>
        <source>El PDF está protegido con contraseña.</source>
        <translation>O PDF está protegido por senha.</translation>
    </message>
    <message>
        <source>El PDF usa un cifrado que no se puede abrir.</source>
        <translation>O PDF usa uma criptografia que não pode ser aberta.</translation>
    </message>
    <message>
        <source>El PDF no tiene páginas.</source>
        <translation>O PDF não tem páginas.</translation>
    </message>
    <message>
        <source>El archivo no es un PDF válido.</source>
        <translation>O arquivo não é um PDF válido.</translation>
    </message>
    <message>
        <source>No se pudo leer el texto de este PDF.
(Puede ser un documento escaneado o usar una codificación especial.)</source>
        <translation>Não foi possível ler o texto deste PDF.
(Pode ser um documento digitalizado ou usar uma codificação especial.)</translation>
    </message>
    <message>
        <source>No se pudo abrir el archivo PDF.</source>
        <translation>Não foi possível abrir o arquivo PDF.</translation>
    </message>
    <message>
        <source>%1 — primeras %2 de %3 páginas</source>
        <translation>%1 — primeiras %2 de %3 páginas</translation>
    </message>
    <message>
        <source>Archivo de Visio binario (.vsd).
Vista previa no disponible para el formato binario heredado.
Guarde como .vsdx para obtener vista previa.</source>
        <translation>Arquivo binário do Visio (.vsd).
Não há visualização disponível para o formato binário antigo.
Salve como .vsdx para obter uma visualização.</translation>
    </message>
    <message>
        <source>No se pudo abrir el archivo.</source>
        <translation>Não foi possível abrir o arquivo.</translation>
    </message>
    <message>
        <source>No se pudo leer el documento DOCX.</source>
        <translation>Não foi possível ler o documento DOCX.</translation>
    </message>
    <message>
        <source>No se pudo leer el documento ODF.</source>
        <translation>Não foi possível ler o documento ODF.</translation>
    </message>
    <message>
        <source>El documento DOCX no contiene texto extraíble.</source>
        <translation>O documento DOCX não contém texto que possa ser extraído.</translation>
    </message>
    <message>
        <source>El documento ODF no contiene texto extraíble.</source>
        <translation>O documento ODF não contém texto que possa ser extraído.</translation>
    </message>
    <message>
        <source>No se pudo abrir el archivo RTF.</source>
        <translation>Não foi possível abrir o arquivo RTF.</translation>
    </message>
    <message>
        <source>El archivo RTF no contiene texto extraíble.</source>
        <translation>O arquivo RTF não contém texto que possa ser extraído.</translation>
    </message>
    <message>
        <source>No se pudo extraer contenido del archivo XLSX.</source>
        <translation>Não foi possível extrair conteúdo do arquivo XLSX.</translation>
    </message>
    <message>
        <source>No se pudo leer el archivo PPTX.
(El archivo puede estar dañado o no es un PPTX válido.)</source>
        <translation>Não foi possível ler o arquivo PPTX.
(O arquivo pode estar danificado ou não ser um PPTX válido.)</translation>
    </message>
    <message>
        <source>Archivo PPTX sin diapositivas legibles.</source>
        <translation>Arquivo PPTX sem slides legíveis.</translation>
    </message>
    <message>
        <source>%1 — primeras %2 de %3 diapositivas</source>
        <translation>%1 — primeiros %2 de %3 slides</translation>
    </message>
    <message>
        <source>Archivo VSDX sin páginas legibles.</source>
        <translation>Arquivo VSDX sem páginas legíveis.</translation>
    </message>
    <message>
        <source>El archivo VSDX no contiene texto extraíble.</source>
        <translation>O arquivo VSDX não contém texto que possa ser extraído.</translation>
    </message>
    <message>
        <source>El formato .xls binario heredado no tiene vista previa nativa.
Guarde el archivo como .xlsx para obtener vista previa.

O instale catdoc:
%1</source>
        <translation>O formato binário antigo .xls não tem visualização nativa.
Salve o arquivo como .xlsx para obter uma visualização.

Ou instale o catdoc:
%1</translation>
    </message>
    <message>
        <source>El formato .ppt binario heredado no tiene vista previa visual.
Convierta a .pptx para obtener vista previa completa.

O instale catdoc:
%1</source>
        <translation>O formato binário antigo .ppt não tem visualização gráfica.
Converta para .pptx para obter uma visualização completa.

Ou instale o catdoc:
%1</translation>
    </message>
    <message>
        <source>El formato .doc binario heredado no tiene vista previa nativa.
Guarde el documento como .docx para obtener vista previa.

O instale catdoc:
%1</source>
        <translation>O formato binário antigo .doc não tem visualização nativa.
Salve o documento como .docx para obter uma visualização.

Ou instale o catdoc:
%1</translation>
    </message>
    <message>
        <source>Nombre:     %1
Tipo:       %2 (%3)
Tamaño:     %4
Modificado: %5</source>
        <translation>Nome:        %1
Tipo:        %2 (%3)
Tamanho:     %4
Modificação: %5</translation>
    </message>
    <message>
        <source>El archivo ZIP está vacío o no se pudo leer.</source>
        <translation>O arquivo ZIP está vazio ou não pôde ser lido.</translation>
    </message>
    <message>
        <source>Archivo: %1
Tamaño: %2
Tipo: %3

(La lista de contenidos de este formato
no está disponible sin herramientas del sistema.)</source>
        <translation>Arquivo: %1
Tamanho: %2
Tipo: %3

(A lista de conteúdo deste formato
não está disponível sem ferramentas do sistema.)</translation>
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
        <translation>Propriedades — %1</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Analizar espacio…</source>
        <translation>Analisar espaço…</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ruta:</source>
        <translation>Caminho:</translation>
    </message>
    <message>
        <source>Disco o volumen montado</source>
        <translation>Disco ou volume montado</translation>
    </message>
    <message>
        <source>Carpeta</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Archivo</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Archivo %1</source>
        <translation>Arquivo %1</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Contando…</source>
        <translation>Contando…</translation>
    </message>
    <message>
        <source>Tamaño:</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>En disco:</source>
        <translation>No disco:</translation>
    </message>
    <message>
        <source>Contenido:</source>
        <translation>Conteúdo:</translation>
    </message>
    <message>
        <source>Creado:</source>
        <translation>Criação:</translation>
    </message>
    <message>
        <source>Modificado:</source>
        <translation>Modificação:</translation>
    </message>
    <message>
        <source>Último acceso:</source>
        <translation>Último acesso:</translation>
    </message>
    <message>
        <source>Disco</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>Sistema de archivos:</source>
        <translation>Sistema de arquivos:</translation>
    </message>
    <message>
        <source>Capacidad:</source>
        <translation>Capacidade:</translation>
    </message>
    <message>
        <source>Ocupado:</source>
        <translation>Usado:</translation>
    </message>
    <message>
        <source>Libre:</source>
        <translation>Livre:</translation>
    </message>
    <message>
        <source>Lugar que el sistema de archivos se guarda para sí: no está ocupado por archivos ni disponible para el usuario.</source>
        <translation>Espaço que o sistema de arquivos reserva para si: não está ocupado por arquivos nem disponível para o usuário.</translation>
    </message>
    <message>
        <source>Reservado:</source>
        <translation>Reservado:</translation>
    </message>
    <message>
        <source>Lo que ocupan en el disco los archivos que hay acá, sumados uno por uno. Puede diferir de «Ocupado»: el sistema de archivos guarda además sus propios datos, y en btrfs los subvolúmenes y las instantáneas comparten el mismo disco.</source>
        <translation>O que os arquivos daqui ocupam no disco, somados um a um. Pode ser diferente de “Usado”: o sistema de arquivos também guarda dados próprios, e no btrfs os subvolumes e os snapshots compartilham o mesmo disco.</translation>
    </message>
    <message>
        <source>Contado archivo por archivo:</source>
        <translation>Contado arquivo por arquivo:</translation>
    </message>
    <message>
        <source>Clic en la torta o en la barra para ver qué ocupa el lugar</source>
        <translation>Clique na pizza ou na barra para ver o que ocupa o espaço</translation>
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
        <translation>Usado e livre se referem ao disco inteiro, que este subvolume compartilha com %1. O que foi contado é só o que está aqui.</translation>
    </message>
    <message>
        <source>Contando… %1 hasta ahora</source>
        <translation>Contando… %1 até agora</translation>
    </message>
    <message>
        <source>%1 elementos hasta ahora</source>
        <translation>%1 itens até agora</translation>
    </message>
    <message>
        <source>No se pudo leer: falta permiso</source>
        <translation>Não foi possível ler: falta permissão</translation>
    </message>
    <message>
        <source>1 archivo</source>
        <translation>1 arquivo</translation>
    </message>
    <message>
        <source>%1 archivos</source>
        <translation>%1 arquivos</translation>
    </message>
    <message>
        <source>1 carpeta</source>
        <translation>1 pasta</translation>
    </message>
    <message>
        <source>%1 carpetas</source>
        <translation>%1 pastas</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Una carpeta no se pudo leer: lo que hay en ella no está sumado.</source>
        <translation>Uma pasta não pôde ser lida: o conteúdo dela não foi somado.</translation>
    </message>
    <message>
        <source>%1 carpetas no se pudieron leer: lo que hay en ellas no está sumado.</source>
        <translation>%1 pastas não puderam ser lidas: o conteúdo delas não foi somado.</translation>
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
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data de modificação</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Gráfico vectorial SVG</source>
        <translation>Imagem vetorial SVG</translation>
    </message>
    <message>
        <source>Imagen raster%1</source>
        <translation>Imagem rasterizada%1</translation>
    </message>
    <message>
        <source>Texto enriquecido (RTF)</source>
        <translation>Texto formatado (RTF)</translation>
    </message>
    <message>
        <source>Texto HTML</source>
        <translation>Texto em HTML</translation>
    </message>
    <message>
        <source>Tabla / hoja de cálculo (TSV)</source>
        <translation>Tabela / planilha (TSV)</translation>
    </message>
    <message>
        <source>Tabla / hoja de cálculo (CSV)</source>
        <translation>Tabela / planilha (CSV)</translation>
    </message>
    <message>
        <source>Código fuente</source>
        <translation>Código-fonte</translation>
    </message>
    <message>
        <source>Texto plano (%1 caracteres)</source>
        <translation>Texto simples (%1 caracteres)</translation>
    </message>
    <message>
        <source>Lista de archivos copiados</source>
        <translation>Lista de arquivos copiados</translation>
    </message>
    <message>
        <source>Datos binarios (%1)</source>
        <translation>Dados binários (%1)</translation>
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
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Salvar tudo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Sim par&amp;a tudo</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Nã&amp;o para tudo</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
</context>
<context>
    <name>QUndoStack</name>
    <message>
        <source>Undo %1</source>
        <translation>Desfazer %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Refazer %1</translation>
    </message>
</context>
<context>
    <name>RemoteBackend</name>
    <message>
        <source>Cancelado</source>
        <translation>Operação cancelada</translation>
    </message>
    <message numerus="yes">
        <source>Se omitieron %Ln entrada(s) con nombres no válidos (con «/» o un carácter nulo)</source>
        <translation>
            <numerusform>%Ln item com nome inválido (com “/” ou um caractere nulo) foi omitido</numerusform>
            <numerusform>%Ln itens com nomes inválidos (com “/” ou um caractere nulo) foram omitidos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 en %2: %3</source>
        <translation>%1 em %2: %3</translation>
    </message>
</context>
<context>
    <name>RemoteChain</name>
    <message>
        <source>La conexión de origen ya está cerrada</source>
        <translation>A conexão de origem já está encerrada</translation>
    </message>
    <message>
        <source>La conexión de destino ya está cerrada</source>
        <translation>A conexão de destino já está encerrada</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta temporal %1</source>
        <translation>Não foi possível criar a pasta temporária %1</translation>
    </message>
    <message>
        <source>%1: nombre no válido</source>
        <translation>%1: nome inválido</translation>
    </message>
    <message>
        <source>No hay espacio suficiente en %1: hacen falta %2 y hay %3</source>
        <translation>Não há espaço suficiente em %1: são necessários %2 e há %3</translation>
    </message>
    <message>
        <source>%1: queda fuera de la carpeta de destino</source>
        <translation>%1: fica fora da pasta de destino</translation>
    </message>
    <message>
        <source>Cancelado</source>
        <translation>Operação cancelada</translation>
    </message>
    <message>
        <source>no hay un nombre libre</source>
        <translation>não há um nome disponível</translation>
    </message>
    <message>
        <source>Preparando la copia…</source>
        <translation>Preparando a cópia…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copiando %1 (%2 de %3)…</source>
        <translation>Copiando %1 (%2 de %3)…</translation>
    </message>
    <message>
        <source>No se pudieron copiar:
%1</source>
        <translation>Não foi possível copiar:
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
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Nuevo nombre:</source>
        <translation>Novo nome:</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Le está quitando la extensión «%1». El sistema puede dejar de saber con qué programa abrirlo.</source>
        <translation>Você está removendo a extensão “%1”. O sistema pode deixar de saber com qual programa abri-lo.</translation>
    </message>
    <message>
        <source>Le está agregando la extensión «%1», y el archivo no cambia de contenido por eso.</source>
        <translation>Você está adicionando a extensão “%1”, e o conteúdo do arquivo não muda por isso.</translation>
    </message>
    <message>
        <source>Está cambiando la extensión de «%1» a «%2». El contenido del archivo no cambia, y puede dejar de abrirse con el programa que le corresponde.</source>
        <translation>Você está mudando a extensão de “%1” para “%2”. O conteúdo do arquivo não muda, e ele pode deixar de abrir com o programa correspondente.</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>La carpeta de búsqueda no existe: %1</source>
        <translation>A pasta de pesquisa não existe: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el nombre: %1</source>
        <translation>Expressão regular inválida no nome: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el contenido: %1</source>
        <translation>Expressão regular inválida no conteúdo: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en los metadatos: %1</source>
        <translation>Expressão regular inválida nos metadados: %1</translation>
    </message>
    <message>
        <source>Lista de extensiones inválida: %1</source>
        <translation>Lista de extensões inválida: %1</translation>
    </message>
    <message>
        <source>El tamaño mínimo es mayor que el máximo.</source>
        <translation>O tamanho mínimo é maior que o máximo.</translation>
    </message>
    <message>
        <source>La fecha inicial es posterior a la final.</source>
        <translation>A data inicial é posterior à final.</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Buscar archivos</source>
        <translation>Pesquisar arquivos</translation>
    </message>
    <message>
        <source>Criterios de búsqueda</source>
        <translation>Critérios de pesquisa</translation>
    </message>
    <message>
        <source>Nombre (comodines):</source>
        <translation>Nome (curingas):</translation>
    </message>
    <message>
        <source>Extensiones:</source>
        <translation>Extensões:</translation>
    </message>
    <message>
        <source>Contenido:</source>
        <translation>Conteúdo:</translation>
    </message>
    <message>
        <source>Metadatos:</source>
        <translation>Metadados:</translation>
    </message>
    <message>
        <source>Directorio:</source>
        <translation>Pasta:</translation>
    </message>
    <message>
        <source>Tamaño:</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>Modificado:</source>
        <translation>Modificação:</translation>
    </message>
    <message>
        <source>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</source>
        <translation>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</translation>
    </message>
    <message>
        <source>Una o varias extensiones separadas por comas, con comodines si hace falta. Se suman al filtro del nombre.</source>
        <translation>Uma ou mais extensões separadas por vírgulas, com curingas se necessário. Elas se somam ao filtro do nome.</translation>
    </message>
    <message>
        <source>Texto dentro del archivo...</source>
        <translation>Texto dentro do arquivo...</translation>
    </message>
    <message>
        <source>Autor, título, cámara, artista...</source>
        <translation>Autor, título, câmera, artista...</translation>
    </message>
    <message>
        <source>Busca en lo que el archivo dice de sí mismo: autor y título de documentos y PDF, cámara y fecha de las fotos, artista y álbum de la música. No distingue mayúsculas.</source>
        <translation>Pesquisa no que o arquivo diz sobre si mesmo: autor e título de documentos e PDFs, câmera e data das fotos, artista e álbum das músicas. Não diferencia maiúsculas de minúsculas.</translation>
    </message>
    <message>
        <source>sin límite</source>
        <translation>sem limite</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bytes</translation>
    </message>
    <message>
        <source>entre</source>
        <translation>entre as datas</translation>
    </message>
    <message>
        <source>Buscar en subcarpetas</source>
        <translation>Pesquisar em subpastas</translation>
    </message>
    <message>
        <source>Incluir archivos ocultos</source>
        <translation>Incluir arquivos ocultos</translation>
    </message>
    <message>
        <source>Incluir carpetas</source>
        <translation>Incluir pastas</translation>
    </message>
    <message>
        <source>También muestra las carpetas cuyo nombre coincida. No se aplica al buscar por contenido, tamaño, extensión o metadatos.</source>
        <translation>Mostra também as pastas cujo nome corresponda. Não se aplica à pesquisa por conteúdo, tamanho, extensão ou metadados.</translation>
    </message>
    <message>
        <source>Usar expresión regular (nombre, contenido y metadatos)</source>
        <translation>Usar expressão regular (nome, conteúdo e metadados)</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>Parar</translation>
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
        <translation>Caminho</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Modificação</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>El tamaño debe ser un número entero de bytes: %1</source>
        <translation>O tamanho deve ser um número inteiro de bytes: %1</translation>
    </message>
    <message>
        <source>Buscando...</source>
        <translation>Pesquisando...</translation>
    </message>
    <message numerus="yes">
        <source>Buscando... %Ln encontrado(s)</source>
        <translation>
            <numerusform>Pesquisando... %Ln encontrado</numerusform>
            <numerusform>Pesquisando... %Ln encontrados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>La búsqueda falló tras %Ln resultado(s).</source>
        <translation>
            <numerusform>A pesquisa falhou após %Ln resultado.</numerusform>
            <numerusform>A pesquisa falhou após %Ln resultados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Detenido: %Ln resultado(s).</source>
        <translation>
            <numerusform>Interrompida: %Ln resultado.</numerusform>
            <numerusform>Interrompida: %Ln resultados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s) encontrado(s).</source>
        <translation>
            <numerusform>%Ln resultado encontrado.</numerusform>
            <numerusform>%Ln resultados encontrados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No se pudieron leer %Ln carpeta(s).</source>
        <translation>
            <numerusform>Não foi possível ler %Ln pasta.</numerusform>
            <numerusform>Não foi possível ler %Ln pastas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Seleccionar directorio</source>
        <translation>Selecionar pasta</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Abrir con</source>
        <translation>Abrir com</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation>Copiar caminho</translation>
    </message>
    <message>
        <source>Copiar nombre</source>
        <translation>Copiar nome</translation>
    </message>
    <message>
        <source>Enviar a la papelera</source>
        <translation>Mover para a lixeira</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Excluir permanentemente</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Renomear</translation>
    </message>
    <message numerus="yes">
        <source>Renombrar %Ln elementos…</source>
        <translation>
            <numerusform>Renomear %Ln item…</numerusform>
            <numerusform>Renomear %Ln itens…</numerusform>
        </translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>¿Enviar a la papelera «%1»?</source>
        <translation>Mover “%1” para a lixeira?</translation>
    </message>
    <message numerus="yes">
        <source>¿Enviar a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>Mover %Ln item para a lixeira?</numerusform>
            <numerusform>Mover %Ln itens para a lixeira?</numerusform>
        </translation>
    </message>
    <message>
        <source>Sí</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Ya existe «%1» en esa carpeta. Elija otro nombre.</source>
        <translation>“%1” já existe nessa pasta. Escolha outro nome.</translation>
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
        <translation>não existe</translation>
    </message>
    <message>
        <source>permiso denegado</source>
        <translation>permissão negada</translation>
    </message>
    <message>
        <source>ya existe</source>
        <translation>já existe</translation>
    </message>
    <message>
        <source>no hay espacio en el servidor</source>
        <translation>não há espaço no servidor</translation>
    </message>
    <message>
        <source>la carpeta no está vacía</source>
        <translation>a pasta não está vazia</translation>
    </message>
    <message>
        <source>no es una carpeta</source>
        <translation>não é uma pasta</translation>
    </message>
    <message>
        <source>el servidor rechazó la operación</source>
        <translation>o servidor recusou a operação</translation>
    </message>
    <message>
        <source>No se pudo listar</source>
        <translation>Não foi possível listar</translation>
    </message>
    <message>
        <source>No se puede escribir: %1</source>
        <translation>Não é possível gravar: %1</translation>
    </message>
    <message>
        <source>No se pudo abrir</source>
        <translation>Não foi possível abrir</translation>
    </message>
    <message>
        <source>Error al descargar</source>
        <translation>Erro ao baixar</translation>
    </message>
    <message>
        <source>No se puede leer: %1</source>
        <translation>Não é possível ler: %1</translation>
    </message>
    <message>
        <source>No se pudo reemplazar</source>
        <translation>Não foi possível substituir</translation>
    </message>
    <message>
        <source>es una carpeta</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>No se pudo crear</source>
        <translation>Não foi possível criar</translation>
    </message>
    <message>
        <source>Error al subir</source>
        <translation>Erro ao enviar</translation>
    </message>
    <message>
        <source>No se pudo renombrar</source>
        <translation>Não foi possível renomear</translation>
    </message>
    <message>
        <source>No se pudo eliminar</source>
        <translation>Não foi possível excluir</translation>
    </message>
    <message>
        <source>Lo subido quedó en %1.</source>
        <translation>Os dados enviados ficaram em %1.</translation>
    </message>
    <message>
        <source>El archivo anterior quedó en %1.</source>
        <translation>O arquivo anterior ficou em %1.</translation>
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
            <numerusform>Copiado: %Ln item. Cole-o em um painel local para baixá-lo.</numerusform>
            <numerusform>Copiados: %Ln itens. Cole-os em um painel local para baixá-los.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln elementos</source>
        <translation>
            <numerusform>%Ln item</numerusform>
            <numerusform>%Ln itens</numerusform>
        </translation>
    </message>
    <message>
        <source>¿Eliminar %1 del servidor? Las carpetas se borran con todo su contenido. No hay papelera: no se puede deshacer.</source>
        <translation>Excluir %1 do servidor? As pastas são excluídas com todo o conteúdo. Não há lixeira: esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Nuevo nombre:</source>
        <translation>Novo nome:</translation>
    </message>
    <message>
        <source>El nombre no puede tener «/».</source>
        <translation>O nome não pode conter “/”.</translation>
    </message>
</context>
<context>
    <name>SshOpenedFiles</name>
    <message>
        <source>El servidor dio un nombre que no se puede usar: «%1»</source>
        <translation>O servidor forneceu um nome que não pode ser usado: “%1”</translation>
    </message>
    <message>
        <source>No se pudo preparar una carpeta privada para la copia de %1</source>
        <translation>Não foi possível preparar uma pasta privada para a cópia de %1</translation>
    </message>
    <message>
        <source>Bajando %1…</source>
        <translation>Baixando %1…</translation>
    </message>
    <message>
        <source>Bajado: %1</source>
        <translation>Baixado: %1</translation>
    </message>
    <message>
        <source>Se guardaron cambios en «%1». ¿Subirlos al servidor?</source>
        <translation>Alterações em “%1” foram salvas. Enviá-las ao servidor?</translation>
    </message>
    <message>
        <source>Subiendo %1…</source>
        <translation>Enviando %1…</translation>
    </message>
    <message>
        <source>Subido: %1</source>
        <translation>Enviado: %1</translation>
    </message>
</context>
<context>
    <name>SshPanel</name>
    <message>
        <source>Conectando a %1@%2%3…</source>
        <translation>Conectando a %1@%2%3…</translation>
    </message>
    <message>
        <source>Desconectado</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Conectado a %1@%2%3</source>
        <translation>Conectado a %1@%2%3</translation>
    </message>
    <message>
        <source>%1 — puede reconectar</source>
        <translation>%1 — você pode reconectar</translation>
    </message>
    <message>
        <source>Servidor SSH desconocido: %1</source>
        <translation>Servidor SSH desconhecido: %1</translation>
    </message>
    <message>
        <source>Es la primera vez que se conecta a %1, así que no se puede confirmar que sea el servidor correcto.</source>
        <translation>Esta é a primeira conexão a %1, portanto não é possível confirmar que seja o servidor correto.</translation>
    </message>
    <message>
        <source>Huella de la clave %1:
%2

Compárela con la del servidor (allí: ssh-keygen -lf /etc/ssh/ssh_host_%3_key.pub). ¿Confiar en este servidor y recordar su clave?</source>
        <translation>Impressão digital da chave %1:
%2

Compare-a com a do servidor (lá: ssh-keygen -lf /etc/ssh/ssh_host_%3_key.pub). Confiar neste servidor e memorizar a chave dele?</translation>
    </message>
    <message>
        <source>Frase de paso — %1</source>
        <translation>Frase secreta — %1</translation>
    </message>
    <message>
        <source>La frase de paso no abre la clave %1. Escríbala de nuevo:</source>
        <translation>A frase secreta não abre a chave %1. Digite-a novamente:</translation>
    </message>
    <message>
        <source>La clave %1 está protegida. Escriba su frase de paso:</source>
        <translation>A chave %1 está protegida. Digite a frase secreta dela:</translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Los servidores intermedios forman un círculo.</source>
        <translation>Os servidores intermediários formam um ciclo.</translation>
    </message>
    <message>
        <source>El servidor intermedio que se eligió para %1 ya no existe. Elija otro en Servidores SSH.</source>
        <translation>O servidor intermediário escolhido para %1 não existe mais. Escolha outro em Servidores SSH.</translation>
    </message>
    <message>
        <source>Demasiados servidores intermedios en cadena.</source>
        <translation>Servidores intermediários demais em cadeia.</translation>
    </message>
    <message>
        <source> vía %1</source>
        <translation> via %1</translation>
    </message>
    <message>
        <source>Reconectar</source>
        <translation>Reconectar</translation>
    </message>
    <message>
        <source>Desconectar</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Eventos de la conexión</source>
        <translation>Eventos da conexão</translation>
    </message>
    <message>
        <source>Carpeta de arriba</source>
        <translation>Pasta acima</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>Subir archivos…</source>
        <translation>Enviar arquivos…</translation>
    </message>
    <message>
        <source>Descargar en…</source>
        <translation>Baixar para…</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Túneles</source>
        <translation>Túneis</translation>
    </message>
    <message>
        <source>Ruta en el servidor</source>
        <translation>Caminho no servidor</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Modificação</translation>
    </message>
    <message>
        <source>Permisos</source>
        <translation>Permissões</translation>
    </message>
    <message>
        <source>Listando %1…</source>
        <translation>Listando %1…</translation>
    </message>
    <message>
        <source>SFTP: listado de %1 recibido</source>
        <translation>SFTP: listagem de %1 recebida</translation>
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
            <numerusform>%1 — %Ln itens</numerusform>
        </translation>
    </message>
    <message>
        <source>Carpeta personal (%1)</source>
        <translation>Pasta pessoal (%1)</translation>
    </message>
    <message>
        <source>Raíz (/)</source>
        <translation>Raiz (/)</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>El nombre no puede tener «/».</source>
        <translation>O nome não pode conter “/”.</translation>
    </message>
    <message>
        <source>Abrir carpeta</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Vista previa</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Copiar la ruta</source>
        <translation>Copiar o caminho</translation>
    </message>
    <message>
        <source>Subir carpeta…</source>
        <translation>Enviar pasta…</translation>
    </message>
    <message>
        <source>Abrir la terminal aquí</source>
        <translation>Abrir o terminal aqui</translation>
    </message>
    <message>
        <source>Local %1:%2 → %3:%4</source>
        <translation>Local %1:%2 → %3:%4</translation>
    </message>
    <message>
        <source>Remoto %1:%2 (servidor) → %3:%4</source>
        <translation>Remoto %1:%2 (servidor) → %3:%4</translation>
    </message>
    <message>
        <source>Proxy SOCKS %1:%2</source>
        <translation>Proxy SOCKS %1:%2</translation>
    </message>
    <message numerus="yes">
        <source>abierto, %Ln conexión(es)</source>
        <translation>
            <numerusform>aberto, %Ln conexão</numerusform>
            <numerusform>aberto, %Ln conexões</numerusform>
        </translation>
    </message>
    <message>
        <source>no se pudo abrir</source>
        <translation>não pôde ser aberto</translation>
    </message>
    <message>
        <source>Estado de los túneles…</source>
        <translation>Situação dos túneis…</translation>
    </message>
    <message>
        <source>Túnel «%1»: %2</source>
        <translation>Túnel “%1”: %2</translation>
    </message>
    <message>
        <source>Túneles — %1</source>
        <translation>Túneis — %1</translation>
    </message>
    <message>
        <source>Túnel</source>
        <translation>Túnel</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Situação</translation>
    </message>
    <message>
        <source>Activas</source>
        <translation>Ativas</translation>
    </message>
    <message>
        <source>En total</source>
        <translation>No total</translation>
    </message>
    <message>
        <source>Rechazadas</source>
        <translation>Recusadas</translation>
    </message>
    <message>
        <source>Enviado</source>
        <translation>Enviados</translation>
    </message>
    <message>
        <source>Recibido</source>
        <translation>Recebidos</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Abierto</source>
        <translation>Aberto</translation>
    </message>
    <message>
        <source>Cerrado</source>
        <translation>Fechado</translation>
    </message>
    <message>
        <source>La consola terminó. Pulse Intro para abrir otra.</source>
        <translation>O console foi encerrado. Pressione Enter para abrir outro.</translation>
    </message>
    <message>
        <source>%1. Pulse Intro para abrir otra consola.</source>
        <translation>%1. Pressione Enter para abrir outro console.</translation>
    </message>
    <message>
        <source>Descargar en</source>
        <translation>Baixar para</translation>
    </message>
    <message>
        <source>Subir archivos</source>
        <translation>Enviar arquivos</translation>
    </message>
    <message>
        <source>Subir carpeta</source>
        <translation>Enviar pasta</translation>
    </message>
</context>
<context>
    <name>SshServerDialog</name>
    <message>
        <source>Servidores SSH</source>
        <translation>Servidores SSH</translation>
    </message>
    <message>
        <source>No se pudo descifrar la contraseña del proxy «%1». Escríbala de nuevo.</source>
        <translation>Não foi possível descriptografar a senha do proxy “%1”. Digite-a novamente.</translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Duplicar</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Ej.: Mi VPS</source>
        <translation>Ex.: Meu VPS</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Ej.: servidor.example.com o 192.0.2.10</source>
        <translation>Ex.: servidor.example.com ou 192.0.2.10</translation>
    </message>
    <message>
        <source>Servidor:</source>
        <translation>Servidor:</translation>
    </message>
    <message>
        <source>Puerto:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Ej.: root</source>
        <translation>Ex.: root</translation>
    </message>
    <message>
        <source>Usuario:</source>
        <translation>Usuário:</translation>
    </message>
    <message>
        <source>La carpeta que se muestra al entrar; ~ es la carpeta personal en el servidor.</source>
        <translation>A pasta exibida ao entrar; ~ é a pasta pessoal no servidor.</translation>
    </message>
    <message>
        <source>Carpeta inicial:</source>
        <translation>Pasta inicial:</translation>
    </message>
    <message>
        <source>Entrar primero a otro servidor guardado y llegar a éste a través de él (como ssh -J), por ejemplo cuando éste no se ve desde internet. La clave de éste se verifica igual que en una conexión directa.</source>
        <translation>Entrar primeiro em outro servidor salvo e chegar a este por meio dele (como ssh -J), por exemplo quando este não é visível pela internet. A chave deste servidor é verificada da mesma forma que em uma conexão direta.</translation>
    </message>
    <message>
        <source>Pasar por:</source>
        <translation>Passar por:</translation>
    </message>
    <message>
        <source>Abrir la terminal al conectar</source>
        <translation>Abrir o terminal ao conectar</translation>
    </message>
    <message>
        <source>Conexión</source>
        <translation>Conexão</translation>
    </message>
    <message>
        <source>Automática: agente SSH y claves de ~/.ssh</source>
        <translation>Automática: agente SSH e chaves de ~/.ssh</translation>
    </message>
    <message>
        <source>Clave elegida</source>
        <translation>Chave escolhida</translation>
    </message>
    <message>
        <source>Contraseña</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Forma de entrar:</source>
        <translation>Forma de acesso:</translation>
    </message>
    <message>
        <source>Ej.: ~/.ssh/mi_clave</source>
        <translation>Ex.: ~/.ssh/minha_chave</translation>
    </message>
    <message>
        <source>Elegir el archivo de la clave privada</source>
        <translation>Escolher o arquivo da chave privada</translation>
    </message>
    <message>
        <source>Archivo de clave:</source>
        <translation>Arquivo da chave:</translation>
    </message>
    <message>
        <source>Frase de paso:</source>
        <translation>Frase secreta:</translation>
    </message>
    <message>
        <source>Contraseña:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Guardar la contraseña y la frase de paso, cifradas con la contraseña maestra</source>
        <translation>Salvar a senha e a frase secreta, criptografadas com a senha mestra</translation>
    </message>
    <message>
        <source>Autenticación</source>
        <translation>Autenticação</translation>
    </message>
    <message>
        <source>Túneles que viajan cifrados por la conexión SSH: locales (un puerto de esta computadora llega a un servicio del servidor), remotos (al revés) y dinámicos (un proxy SOCKS que sale a internet desde el servidor).</source>
        <translation>Túneis que trafegam criptografados pela conexão SSH: locais (uma porta deste computador chega a um serviço do servidor), remotos (o contrário) e dinâmicos (um proxy SOCKS que sai para a internet a partir do servidor).</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Escucha en</source>
        <translation>Escuta em</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Al conectar</source>
        <translation>Ao conectar</translation>
    </message>
    <message>
        <source>Agregar túnel…</source>
        <translation>Adicionar túnel…</translation>
    </message>
    <message>
        <source>Editar…</source>
        <translation>Editar…</translation>
    </message>
    <message>
        <source>Quitar túnel</source>
        <translation>Remover túnel</translation>
    </message>
    <message>
        <source>Túneles</source>
        <translation>Túneis</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Guardada (cifrada)</source>
        <translation>Salva (criptografada)</translation>
    </message>
    <message>
        <source>Si hace falta, se pide al conectar</source>
        <translation>Se necessário, será pedida ao conectar</translation>
    </message>
    <message>
        <source>Se prueban el agente SSH y las claves id_ed25519, id_ecdsa e id_rsa de ~/.ssh; si alguna está protegida, se pide su frase de paso. La contraseña es opcional, por si el servidor la acepta.</source>
        <translation>São testados o agente SSH e as chaves id_ed25519, id_ecdsa e id_rsa de ~/.ssh; se alguma estiver protegida, a frase secreta dela será pedida. A senha é opcional, caso o servidor a aceite.</translation>
    </message>
    <message>
        <source>La clave privada con la que entrar, de cualquier nombre. Si está protegida y la frase de paso no está guardada, se pide al conectar.</source>
        <translation>A chave privada usada para entrar, com qualquer nome. Se estiver protegida e a frase secreta não estiver salva, ela será pedida ao conectar.</translation>
    </message>
    <message>
        <source>Muchos servidores no aceptan contraseña (por ejemplo, root sólo con clave).</source>
        <translation>Muitos servidores não aceitam senha (por exemplo, root só com chave).</translation>
    </message>
    <message>
        <source>Elegir la clave privada</source>
        <translation>Escolher a chave privada</translation>
    </message>
    <message>
        <source>(nada: conexión directa)</source>
        <translation>(nenhum: conexão direta)</translation>
    </message>
    <message>
        <source>(un servidor que ya no existe)</source>
        <translation>(um servidor que não existe mais)</translation>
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
        <translation>Local</translation>
    </message>
    <message>
        <source>libre</source>
        <translation>qualquer</translation>
    </message>
    <message>
        <source>(lo que pida cada programa)</source>
        <translation>(o que cada programa pedir)</translation>
    </message>
    <message>
        <source>Sí</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Hay cambios sin guardar en «%1».</source>
        <translation>Há alterações não salvas em “%1”.</translation>
    </message>
    <message>
        <source>Descartar</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Falta el servidor.</source>
        <translation>Falta o servidor.</translation>
    </message>
    <message>
        <source>Falta el usuario.</source>
        <translation>Falta o usuário.</translation>
    </message>
    <message>
        <source>No se encuentra el archivo de la clave: %1</source>
        <translation>O arquivo da chave não foi encontrado: %1</translation>
    </message>
    <message>
        <source>Túnel %1: %2</source>
        <translation>Túnel %1: %2</translation>
    </message>
    <message>
        <source>Dos túneles escuchan en el mismo puerto, %1.</source>
        <translation>Dois túneis escutam na mesma porta, %1.</translation>
    </message>
    <message>
        <source>Servidor «%1» guardado.</source>
        <translation>Servidor “%1” salvo.</translation>
    </message>
    <message>
        <source>%1 (copia)</source>
        <translation>%1 (cópia)</translation>
    </message>
    <message>
        <source>¿Eliminar el servidor «%1»?</source>
        <translation>Excluir o servidor “%1”?</translation>
    </message>
    <message>
        <source>No se pudo descifrar la contraseña guardada. Escríbala de nuevo.</source>
        <translation>Não foi possível descriptografar a senha salva. Digite-a novamente.</translation>
    </message>
    <message>
        <source>No se pudo descifrar la frase de paso guardada. Escríbala de nuevo.</source>
        <translation>Não foi possível descriptografar a frase secreta salva. Digite-a novamente.</translation>
    </message>
</context>
<context>
    <name>SshSession</name>
    <message>
        <source>Conexión cerrada</source>
        <translation>Conexão encerrada</translation>
    </message>
    <message>
        <source>Error de conexión SSH</source>
        <translation>Erro de conexão SSH</translation>
    </message>
    <message>
        <source>Se perdió la conexión: %1</source>
        <translation>A conexão foi perdida: %1</translation>
    </message>
    <message>
        <source>el servidor cerró el canal</source>
        <translation>o servidor fechou o canal</translation>
    </message>
    <message>
        <source>Se perdió la conexión: el servidor no responde</source>
        <translation>A conexão foi perdida: o servidor não responde</translation>
    </message>
    <message>
        <source>Abriendo el canal SFTP…</source>
        <translation>Abrindo o canal SFTP…</translation>
    </message>
    <message>
        <source>El servidor no ofrece SFTP: %1</source>
        <translation>O servidor não oferece SFTP: %1</translation>
    </message>
    <message>
        <source>Canal SFTP abierto; carpeta personal: %1</source>
        <translation>Canal SFTP aberto; pasta pessoal: %1</translation>
    </message>
    <message>
        <source>Negociando la conexión SSH…</source>
        <translation>Negociando a conexão SSH…</translation>
    </message>
    <message>
        <source>Falló la negociación SSH: %1</source>
        <translation>A negociação SSH falhou: %1</translation>
    </message>
    <message>
        <source>Negociado con %1 (intercambio %2, cifrado %3)</source>
        <translation>Negociado com %1 (troca de chaves %2, cifra %3)</translation>
    </message>
    <message>
        <source>Clave del servidor: %1 %2</source>
        <translation>Chave do servidor: %1 %2</translation>
    </message>
    <message>
        <source>La clave del servidor es la conocida</source>
        <translation>A chave do servidor é a conhecida</translation>
    </message>
    <message>
        <source>Autenticándose como %1…</source>
        <translation>Autenticando como %1…</translation>
    </message>
    <message>
        <source>Acceso denegado: el servidor no aceptó ninguna clave ni la contraseña</source>
        <translation>Acesso negado: o servidor não aceitou nenhuma chave nem a senha</translation>
    </message>
    <message>
        <source>Buscando la dirección de %1…</source>
        <translation>Procurando o endereço de %1…</translation>
    </message>
    <message>
        <source>No se pudo resolver el servidor %1: %2</source>
        <translation>Não foi possível resolver o servidor %1: %2</translation>
    </message>
    <message>
        <source>Abriendo la conexión TCP con %1, puerto %2…</source>
        <translation>Abrindo a conexão TCP com %1, porta %2…</translation>
    </message>
    <message>
        <source>Tiempo de espera agotado</source>
        <translation>Tempo de espera esgotado</translation>
    </message>
    <message>
        <source>Conexión TCP establecida con %1</source>
        <translation>Conexão TCP estabelecida com %1</translation>
    </message>
    <message>
        <source>No se pudo llegar a %1:%2 por el servidor intermedio: %3</source>
        <translation>Não foi possível chegar a %1:%2 pelo servidor intermediário: %3</translation>
    </message>
    <message>
        <source>No se pudo conectar con %1:%2: %3</source>
        <translation>Não foi possível conectar a %1:%2: %3</translation>
    </message>
    <message>
        <source>El servidor no presentó una clave válida</source>
        <translation>O servidor não apresentou uma chave válida</translation>
    </message>
    <message>
        <source>¡La clave del servidor %1 cambió! Puede ser un intento de suplantación (ataque de intermediario). No se conectó. Si el cambio es legítimo, borre la línea de ese servidor en %2.</source>
        <translation>A chave do servidor %1 mudou! Pode ser uma tentativa de falsificação (ataque man-in-the-middle). A conexão não foi feita. Se a mudança for legítima, apague a linha desse servidor em %2.</translation>
    </message>
    <message>
        <source>El servidor no pidió autenticación</source>
        <translation>O servidor não pediu autenticação</translation>
    </message>
    <message>
        <source>El servidor acepta: %1</source>
        <translation>O servidor aceita: %1</translation>
    </message>
    <message>
        <source>Probando las claves del agente SSH…</source>
        <translation>Testando as chaves do agente SSH…</translation>
    </message>
    <message>
        <source>Autenticado con una clave del agente SSH</source>
        <translation>Autenticado com uma chave do agente SSH</translation>
    </message>
    <message>
        <source>Probando la clave %1…</source>
        <translation>Testando a chave %1…</translation>
    </message>
    <message>
        <source>Autenticado con la clave %1</source>
        <translation>Autenticado com a chave %1</translation>
    </message>
    <message>
        <source>El servidor no aceptó esa clave</source>
        <translation>O servidor não aceitou essa chave</translation>
    </message>
    <message>
        <source>La clave está protegida y ninguna frase de paso la abrió</source>
        <translation>A chave está protegida e nenhuma frase secreta a abriu</translation>
    </message>
    <message>
        <source>No hay contraseña para probar</source>
        <translation>Não há senha para testar</translation>
    </message>
    <message>
        <source>Probando la contraseña…</source>
        <translation>Testando a senha…</translation>
    </message>
    <message>
        <source>Autenticado con la contraseña</source>
        <translation>Autenticado com a senha</translation>
    </message>
    <message>
        <source>El servidor no aceptó la contraseña</source>
        <translation>O servidor não aceitou a senha</translation>
    </message>
    <message>
        <source>Probando la contraseña por teclado interactivo…</source>
        <translation>Testando a senha por teclado interativo…</translation>
    </message>
    <message>
        <source>Autenticado por teclado interactivo</source>
        <translation>Autenticado por teclado interativo</translation>
    </message>
    <message>
        <source>Conectando con %1@%2:%3…</source>
        <translation>Conectando a %1@%2:%3…</translation>
    </message>
    <message>
        <source>Conectado a %1@%2:%3</source>
        <translation>Conectado a %1@%2:%3</translation>
    </message>
    <message>
        <source>Servidor desconocido: se pide al usuario que confirme su clave</source>
        <translation>Servidor desconhecido: pedindo ao usuário que confirme a chave</translation>
    </message>
    <message>
        <source>La clave %1 está protegida: se pide la frase de paso</source>
        <translation>A chave %1 está protegida: pedindo a frase secreta</translation>
    </message>
    <message>
        <source>El usuario aceptó la clave del servidor</source>
        <translation>O usuário aceitou a chave do servidor</translation>
    </message>
    <message>
        <source>Conexión cancelada: no se aceptó la clave del servidor</source>
        <translation>Conexão cancelada: a chave do servidor não foi aceita</translation>
    </message>
    <message>
        <source>Se ingresó la frase de paso</source>
        <translation>A frase secreta foi digitada</translation>
    </message>
    <message>
        <source>Conexión cancelada: falta la frase de paso de la clave</source>
        <translation>Conexão cancelada: falta a frase secreta da chave</translation>
    </message>
    <message>
        <source>Un servidor no puede ser su propio intermedio</source>
        <translation>Um servidor não pode ser o seu próprio intermediário</translation>
    </message>
    <message>
        <source>No se pudo entrar al servidor intermedio %1: %2</source>
        <translation>Não foi possível entrar no servidor intermediário %1: %2</translation>
    </message>
    <message>
        <source>(sin dirección)</source>
        <translation>(sem endereço)</translation>
    </message>
    <message>
        <source>no tiene un servidor configurado</source>
        <translation>não tem um servidor configurado</translation>
    </message>
    <message>
        <source>Se pasa por el servidor intermedio %1</source>
        <translation>Passando pelo servidor intermediário %1</translation>
    </message>
    <message>
        <source>El servidor intermedio no abrió el camino: %1</source>
        <translation>O servidor intermediário não abriu o caminho: %1</translation>
    </message>
    <message>
        <source>El servidor no acepta la clave RSA %1 firmada con SHA-1 (ssh-rsa), la única firma RSA de este programa: use una clave Ed25519 o ECDSA, o permita ssh-rsa en ese servidor</source>
        <translation>O servidor não aceita a chave RSA %1 assinada com SHA-1 (ssh-rsa), a única assinatura RSA que este programa faz: use uma chave Ed25519 ou ECDSA, ou permita ssh-rsa nesse servidor</translation>
    </message>
    <message>
        <source>Acceso denegado: el servidor no acepta claves RSA firmadas con SHA-1 (ssh-rsa), la única firma RSA de este programa. Use una clave Ed25519 o ECDSA, o permita ssh-rsa en ese servidor.</source>
        <translation>Acesso negado: o servidor não aceita chaves RSA assinadas com SHA-1 (ssh-rsa), a única assinatura RSA que este programa faz. Use uma chave Ed25519 ou ECDSA, ou permita ssh-rsa nesse servidor.</translation>
    </message>
    <message>
        <source>«%1» del agente SSH</source>
        <translation>“%1” do agente SSH</translation>
    </message>
</context>
<context>
    <name>SshShell</name>
    <message>
        <source>El servidor no abrió un canal</source>
        <translation>O servidor não abriu um canal</translation>
    </message>
    <message>
        <source>El servidor no dio una terminal</source>
        <translation>O servidor não forneceu um terminal</translation>
    </message>
    <message>
        <source>El servidor no abrió la consola</source>
        <translation>O servidor não iniciou o shell</translation>
    </message>
</context>
<context>
    <name>SshTransfer</name>
    <message>
        <source>No se pudo crear la carpeta %1</source>
        <translation>Não foi possível criar a pasta %1</translation>
    </message>
</context>
<context>
    <name>SshTransferQueue</name>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Bajando a %1</source>
        <translation>Baixando para %1</translation>
    </message>
    <message>
        <source>Subiendo a %1</source>
        <translation>Enviando para %1</translation>
    </message>
    <message>
        <source>Ya existen en el destino:
%1</source>
        <translation>Estes itens já existem no destino:
%1</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Saltear esos</source>
        <translation>Ignorar esses</translation>
    </message>
    <message>
        <source>Transferencia cancelada</source>
        <translation>Transferência cancelada</translation>
    </message>
    <message>
        <source>Listo: %1</source>
        <translation>Concluído: %1</translation>
    </message>
    <message>
        <source>Hubo errores:
%1</source>
        <translation>Houve erros:
%1</translation>
    </message>
    <message>
        <source>Borrando…</source>
        <translation>Excluindo…</translation>
    </message>
</context>
<context>
    <name>SshTunnel</name>
    <message>
        <source>El túnel SOCKS de %1:%2 es un proxy abierto: sin usuario ni lista de clientes, cualquiera que llegue a ese puerto sale por el servidor</source>
        <translation>O túnel SOCKS em %1:%2 é um proxy aberto: sem usuário nem lista de clientes, qualquer pessoa que chegue a essa porta sai pelo servidor</translation>
    </message>
    <message>
        <source>dirección inválida</source>
        <translation>endereço inválido</translation>
    </message>
    <message>
        <source>No se pudo escuchar en %1:%2: %3</source>
        <translation>Não foi possível escutar em %1:%2: %3</translation>
    </message>
    <message>
        <source>El servidor no aceptó escuchar en %1:%2: %3</source>
        <translation>O servidor recusou escutar em %1:%2: %3</translation>
    </message>
    <message>
        <source>No se entiende la lista de direcciones permitidas: %1</source>
        <translation>A lista de endereços permitidos não pôde ser entendida: %1</translation>
    </message>
    <message>
        <source>El proxy tiene usuario pero no contraseña: escríbala de nuevo en Servidores SSH</source>
        <translation>O proxy tem usuário, mas não tem senha: digite-a novamente em Servidores SSH</translation>
    </message>
    <message>
        <source>El túnel de %1:%2 no se abre: %3</source>
        <translation>O túnel em %1:%2 não abre: %3</translation>
    </message>
</context>
<context>
    <name>SshTunnelDialog</name>
    <message>
        <source>Túnel SSH</source>
        <translation>Túnel SSH</translation>
    </message>
    <message>
        <source>Local: un puerto de esta computadora llega a un servicio del servidor</source>
        <translation>Local: uma porta deste computador chega a um serviço do servidor</translation>
    </message>
    <message>
        <source>Remoto: un puerto del servidor llega a un servicio de esta computadora</source>
        <translation>Remoto: uma porta do servidor chega a um serviço deste computador</translation>
    </message>
    <message>
        <source>Dinámico: un proxy SOCKS que sale a internet desde el servidor</source>
        <translation>Dinâmico: um proxy SOCKS que sai para a internet a partir do servidor</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Ej.: MariaDB del servidor</source>
        <translation>Ex.: o MariaDB do servidor</translation>
    </message>
    <message>
        <source>Descripción:</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>127.0.0.1: sólo esta misma computadora (lo más seguro). 0.0.0.0: cualquiera que llegue a ella por la red.</source>
        <translation>127.0.0.1: somente este computador (o mais seguro). 0.0.0.0: qualquer pessoa que chegue a ele pela rede.</translation>
    </message>
    <message>
        <source>el que esté libre</source>
        <translation>a que estiver livre</translation>
    </message>
    <message>
        <source>puerto</source>
        <translation>porta</translation>
    </message>
    <message>
        <source>Abrirlo al conectar</source>
        <translation>Abrir ao conectar</translation>
    </message>
    <message>
        <source>Más conexiones a la vez se rechazan.</source>
        <translation>Conexões simultâneas além disso são recusadas.</translation>
    </message>
    <message>
        <source>Conexiones a la vez, como mucho:</source>
        <translation>Máximo de conexões simultâneas:</translation>
    </message>
    <message>
        <source>Ej.: 192.168.1.0/24, 10.0.0.7 — vacío: cualquiera</source>
        <translation>Ex.: 192.168.1.0/24, 10.0.0.7 — vazio: qualquer um</translation>
    </message>
    <message>
        <source>Cuando el túnel escucha en la red, sólo estas direcciones o redes pueden usarlo. Esta misma computadora siempre puede.</source>
        <translation>Quando o túnel escuta na rede, somente estes endereços ou redes podem usá-lo. Este computador sempre pode.</translation>
    </message>
    <message>
        <source>Permitir sólo desde:</source>
        <translation>Permitir somente de:</translation>
    </message>
    <message>
        <source>Vacío: sin usuario ni contraseña</source>
        <translation>Vazio: sem usuário nem senha</translation>
    </message>
    <message>
        <source>Usuario del proxy:</source>
        <translation>Usuário do proxy:</translation>
    </message>
    <message>
        <source>Generar</source>
        <translation>Gerar</translation>
    </message>
    <message>
        <source>Una contraseña al azar, larga</source>
        <translation>Uma senha aleatória e longa</translation>
    </message>
    <message>
        <source>Mostrar</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Contraseña del proxy:</source>
        <translation>Senha do proxy:</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Guardada (cifrada)</source>
        <translation>Salva (criptografada)</translation>
    </message>
    <message>
        <source>Por ejemplo, para la base de datos que el servidor sólo escucha en sí mismo: escuchar en 127.0.0.1 puerto 3306, destino 127.0.0.1 puerto 3306. Después, los programas de esta computadora usan localhost:3306.</source>
        <translation>Por exemplo, para o banco de dados que o servidor só escuta em si mesmo: escutar em 127.0.0.1 porta 3306, destino 127.0.0.1 porta 3306. Depois, os programas deste computador usam localhost:3306.</translation>
    </message>
    <message>
        <source>Escuchar en esta computadora:</source>
        <translation>Escutar neste computador:</translation>
    </message>
    <message>
        <source>Destino, visto desde el servidor:</source>
        <translation>Destino, visto a partir do servidor:</translation>
    </message>
    <message>
        <source>Por ejemplo, para mostrarle al servidor un programa que corre acá: el servidor escucha en 127.0.0.1 puerto 8080 y cada conexión llega a localhost:3000 de esta computadora.</source>
        <translation>Por exemplo, para mostrar ao servidor um programa que roda aqui: o servidor escuta em 127.0.0.1 porta 8080 e cada conexão chega a localhost:3000 deste computador.</translation>
    </message>
    <message>
        <source>Escuchar en el servidor:</source>
        <translation>Escutar no servidor:</translation>
    </message>
    <message>
        <source>Destino, visto desde esta computadora:</source>
        <translation>Destino, visto a partir deste computador:</translation>
    </message>
    <message>
        <source>Configure el navegador u otro programa con el proxy SOCKS 5 de esta computadora (127.0.0.1 y el puerto de acá): sus conexiones salen a internet desde el servidor, cifradas hasta él.</source>
        <translation>Configure o navegador ou outro programa com o proxy SOCKS 5 deste computador (127.0.0.1 e a porta daqui): as conexões dele saem para a internet a partir do servidor, criptografadas até ele.</translation>
    </message>
    <message>
        <source>Proxy en esta computadora:</source>
        <translation>Proxy neste computador:</translation>
    </message>
    <message>
        <source>Atención: si el servidor lo permite (GatewayPorts), el puerto queda abierto a su red o a internet, y cualquiera llega por él a %1:%2 de esta computadora.</source>
        <translation>Atenção: se o servidor permitir (GatewayPorts), a porta fica aberta para a rede dele ou para a internet, e qualquer pessoa chega por ela a %1:%2 deste computador.</translation>
    </message>
    <message>
        <source>El proxy escucha en la red: la contraseña del proxy viaja sin cifrar dentro de su red local.</source>
        <translation>O proxy escuta na rede: a senha do proxy trafega sem criptografia dentro da sua rede local.</translation>
    </message>
    <message>
        <source>Atención: el proxy escucha en la red sin contraseña; sólo lo limita la lista de direcciones.</source>
        <translation>Atenção: o proxy escuta na rede sem senha; só a lista de endereços o limita.</translation>
    </message>
    <message>
        <source>Peligro: un proxy abierto a la red y sin contraseña deja que cualquiera navegue como si fuera el servidor. Póngale usuario y contraseña, limite quién puede, o escuche en 127.0.0.1.</source>
        <translation>Perigo: um proxy aberto para a rede e sem senha permite que qualquer pessoa navegue como se fosse o servidor. Defina um usuário e uma senha, limite quem pode usá-lo ou escute em 127.0.0.1.</translation>
    </message>
    <message>
        <source>Atención: escucha en la red y cualquiera que llegue a esta computadora puede usar el túnel para entrar a %1:%2 del servidor. Limite quién puede, o escuche en 127.0.0.1.</source>
        <translation>Atenção: escuta na rede, e qualquer pessoa que chegue a este computador pode usar o túnel para entrar em %1:%2 do servidor. Limite quem pode usá-lo ou escute em 127.0.0.1.</translation>
    </message>
    <message>
        <source>Falta el destino.</source>
        <translation>Falta o destino.</translation>
    </message>
    <message>
        <source>Falta el puerto de destino.</source>
        <translation>Falta a porta de destino.</translation>
    </message>
    <message>
        <source>Un túnel local necesita un puerto fijo en esta computadora, para que los programas sepan dónde está.</source>
        <translation>Um túnel local precisa de uma porta fixa neste computador, para que os programas saibam onde ele está.</translation>
    </message>
    <message>
        <source>No se entiende la lista de direcciones permitidas: %1</source>
        <translation>A lista de endereços permitidos não pôde ser entendida: %1</translation>
    </message>
    <message>
        <source>El proxy tiene usuario pero no contraseña.</source>
        <translation>O proxy tem usuário, mas não tem senha.</translation>
    </message>
    <message>
        <source>Tiene que admitir al menos una conexión.</source>
        <translation>É preciso admitir pelo menos uma conexão.</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Copiar</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V</source>
        <translation>Ctrl+Shift+V</translation>
    </message>
    <message>
        <source>Seleccionar todo</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Borrar el historial</source>
        <translation>Limpar o histórico</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>No se sabe de dónde vino «%1»: no tiene su registro en la papelera.</source>
        <translation>Não se sabe de onde veio “%1”: não há registro dele na lixeira.</translation>
    </message>
    <message>
        <source>No se restauró «%1»: en su lugar original ya hay algo con ese nombre (%2).</source>
        <translation>“%1” não foi restaurado: no local original já existe algo com esse nome (%2).</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta %1 para restaurar «%2».</source>
        <translation>Não foi possível criar a pasta %1 para restaurar “%2”.</translation>
    </message>
    <message>
        <source>No se restauró «%1»: ya hay algo con ese nombre (%2).</source>
        <translation>“%1” não foi restaurado: já existe algo com esse nome (%2).</translation>
    </message>
    <message>
        <source>No se pudo restaurar «%1».</source>
        <translation>Não foi possível restaurar “%1”.</translation>
    </message>
</context>
<context>
    <name>TrashDialog</name>
    <message>
        <source>Papelera</source>
        <translation>Lixeira</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Carpeta original</source>
        <translation>Pasta original</translation>
    </message>
    <message>
        <source>Fecha de borrado</source>
        <translation>Data de exclusão</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Restaurar</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Mostrar en su carpeta</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Excluir permanentemente</translation>
    </message>
    <message>
        <source>Vaciar papelera</source>
        <translation>Esvaziar lixeira</translation>
    </message>
    <message>
        <source>Leyendo la papelera…</source>
        <translation>Lendo a lixeira…</translation>
    </message>
    <message>
        <source>(desconocida)</source>
        <translation>(desconhecida)</translation>
    </message>
    <message>
        <source>Carpeta</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>La papelera está vacía.</source>
        <translation>A lixeira está vazia.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln elemento(s) en la papelera</source>
        <translation>
            <numerusform>%Ln item na lixeira</numerusform>
            <numerusform>%Ln itens na lixeira</numerusform>
        </translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente «%1»?</source>
        <translation>Excluir “%1” permanentemente?</translation>
    </message>
    <message numerus="yes">
        <source>¿Eliminar definitivamente %Ln elemento(s)?</source>
        <translation>
            <numerusform>Excluir %Ln item permanentemente?</numerusform>
            <numerusform>Excluir %Ln itens permanentemente?</numerusform>
        </translation>
    </message>
    <message>
        <source>Esta acción no se puede deshacer.</source>
        <translation>Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>¿Vaciar la papelera? Se eliminarán definitivamente %Ln elemento(s).</source>
        <translation>
            <numerusform>Esvaziar a lixeira? %Ln item será excluído permanentemente.</numerusform>
            <numerusform>Esvaziar a lixeira? %Ln itens serão excluídos permanentemente.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln elemento(s)</source>
        <translation>
            <numerusform>%Ln item</numerusform>
            <numerusform>%Ln itens</numerusform>
        </translation>
    </message>
    <message>
        <source>La aplicación donde soltó %1 no lo aceptó: no es un tipo de archivo compatible con ella.</source>
        <translation>O aplicativo onde você soltou %1 não o aceitou: não é um tipo de arquivo compatível com ele.</translation>
    </message>
    <message>
        <source>«%1» no está en la papelera.</source>
        <translation>“%1” não está na lixeira.</translation>
    </message>
    <message>
        <source>No se pudo enviar «%1» a la papelera; no se reemplazó.</source>
        <translation>Não foi possível mover “%1” para a lixeira; ele não foi substituído.</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Ya existe «%1» en esta carpeta.</source>
        <translation>“%1” já existe nesta pasta.</translation>
    </message>
    <message>
        <source>«Reemplazar» envía lo que hay ahí a la papelera.</source>
        <translation>“Substituir” move o que está lá para a lixeira.</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Mantener ambos</source>
        <translation>Manter ambos</translation>
    </message>
    <message>
        <source>Renombrar…</source>
        <translation>Renomear…</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Nombre nuevo para «%1»:</source>
        <translation>Novo nome para “%1”:</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>O nome “%1” não é válido.</translation>
    </message>
</context>
<context>
    <name>UndoManager</name>
    <message>
        <source>Crear directorio</source>
        <translation>Criar pasta</translation>
    </message>
    <message>
        <source>Crear archivo</source>
        <translation>Criar arquivo</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Renomear</translation>
    </message>
    <message numerus="yes">
        <source>Renombrar %Ln archivo(s)</source>
        <translation>
            <numerusform>Renomear %Ln arquivo</numerusform>
            <numerusform>Renomear %Ln arquivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Eliminar %Ln archivo(s)</source>
        <translation>
            <numerusform>Excluir %Ln arquivo</numerusform>
            <numerusform>Excluir %Ln arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Extraer</source>
        <translation>Extrair</translation>
    </message>
    <message numerus="yes">
        <source>Copiar %Ln archivo(s)</source>
        <translation>
            <numerusform>Copiar %Ln arquivo</numerusform>
            <numerusform>Copiar %Ln arquivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Mover %Ln archivo(s)</source>
        <translation>
            <numerusform>Mover %Ln arquivo</numerusform>
            <numerusform>Mover %Ln arquivos</numerusform>
        </translation>
    </message>
</context>
</TS>
