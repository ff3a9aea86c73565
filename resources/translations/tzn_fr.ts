<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>AppChooserDialog</name>
    <message>
        <source>Escoger aplicación</source>
        <translation>Choisir une application</translation>
    </message>
    <message>
        <source>Escoger una aplicación para empezar un documento nuevo en «%1»</source>
        <translation>Choisir une application pour créer un nouveau document dans «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Escoger una aplicación para abrir «%1»</source>
        <translation>Choisir une application pour ouvrir «&#xa0;%1&#xa0;»</translation>
    </message>
    <message numerus="yes">
        <source>Escoger una aplicación para abrir %Ln archivo(s)</source>
        <translation>
            <numerusform>Choisir une application pour ouvrir %Ln fichier</numerusform>
            <numerusform>Choisir une application pour ouvrir %Ln fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>Definir como aplicación predeterminada para abrir archivos %1</source>
        <translation>Définir comme application par défaut pour les fichiers %1</translation>
    </message>
    <message>
        <source>Buscar una aplicación…</source>
        <translation>Rechercher une application…</translation>
    </message>
    <message>
        <source>Mostrar todas las aplicaciones instaladas</source>
        <translation>Afficher toutes les applications installées</translation>
    </message>
    <message>
        <source>Escoger otra…</source>
        <translation>Choisir une autre…</translation>
    </message>
    <message>
        <source>No se pudo abrir con «%1».</source>
        <translation>Impossible d’ouvrir avec «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>No se pudo dejar «%1» como aplicación predeterminada.</source>
        <translation>Impossible de définir «&#xa0;%1&#xa0;» comme application par défaut.</translation>
    </message>
    <message>
        <source>«%1» no es un programa.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un programme.</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <source>El archivo está incompleto.</source>
        <translation>L’archive est incomplète.</translation>
    </message>
    <message>
        <source>Los datos comprimidos están dañados.</source>
        <translation>Les données compressées sont endommagées.</translation>
    </message>
    <message>
        <source>No es un archivo comprimido que este programa sepa abrir.</source>
        <translation>Ce n’est pas une archive que ce programme sait ouvrir.</translation>
    </message>
    <message>
        <source>No es un archivo TAR válido o está dañado.</source>
        <translation>Ce n’est pas une archive TAR valide, ou elle est endommagée.</translation>
    </message>
    <message>
        <source>No es un archivo ZIP válido o está dañado.</source>
        <translation>Ce n’est pas une archive ZIP valide, ou elle est endommagée.</translation>
    </message>
    <message>
        <source>%1: la ruta sale de la carpeta de destino; no se extrajo.</source>
        <translation>%1&#xa0;: le chemin sort du dossier de destination&#xa0;; non extrait.</translation>
    </message>
    <message>
        <source>No se pudo escribir %1: %2</source>
        <translation>Impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No se pudo escribir %1.</source>
        <translation>Impossible d’écrire %1.</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta %1.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>La carpeta de destino no existe: %1</source>
        <translation>Le dossier de destination n’existe pas&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: el contenido no coincide con su suma de control.</source>
        <translation>%1&#xa0;: le contenu ne correspond pas à sa somme de contrôle.</translation>
    </message>
    <message>
        <source>%1: los datos comprimidos están dañados.</source>
        <translation>%1&#xa0;: les données compressées sont endommagées.</translation>
    </message>
    <message>
        <source>%1: el archivo está incompleto.</source>
        <translation>%1&#xa0;: l’archive est incomplète.</translation>
    </message>
    <message>
        <source>%1: está protegido con contraseña; no se extrajo.</source>
        <translation>%1&#xa0;: protégé par un mot de passe&#xa0;; non extrait.</translation>
    </message>
    <message>
        <source>%1: usa un método de compresión que este programa no maneja.</source>
        <translation>%1&#xa0;: utilise une méthode de compression que ce programme ne prend pas en charge.</translation>
    </message>
    <message>
        <source>%1: la entrada está dañada.</source>
        <translation>%1&#xa0;: l’entrée est endommagée.</translation>
    </message>
</context>
<context>
    <name>AskpassDialog</name>
    <message>
        <source>Ombrelune Tessarine — autenticación</source>
        <translation>Ombrelune Tessarine — authentification</translation>
    </message>
    <message>
        <source>Se necesitan privilegios de administrador</source>
        <translation>Des droits d’administrateur sont nécessaires</translation>
    </message>
    <message>
        <source>Mostrar u ocultar la contraseña</source>
        <translation>Afficher ou masquer le mot de passe</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Contraseña:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
</context>
<context>
    <name>BatchRename</name>
    <message>
        <source>%1 no pudo volver a su nombre y quedó con el nombre temporal oculto %2</source>
        <translation>%1 n’a pas pu reprendre son nom et a gardé le nom temporaire caché %2</translation>
    </message>
    <message>
        <source>%1 no pudo volver a su nombre y quedó como %2</source>
        <translation>%1 n’a pas pu reprendre son nom et s’appelle maintenant %2</translation>
    </message>
    <message>
        <source>No se pudo renombrar %1</source>
        <translation>Impossible de renommer %1</translation>
    </message>
    <message>
        <source>No se pudo renombrar %1 a %2</source>
        <translation>Impossible de renommer %1 en %2</translation>
    </message>
    <message>
        <source>Expresión regular inválida: %1</source>
        <translation>Expression régulière non valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>Sin cambios</source>
        <translation>Aucun changement</translation>
    </message>
    <message>
        <source>Nombre vacío</source>
        <translation>Nom vide</translation>
    </message>
    <message>
        <source>Nombre inválido</source>
        <translation>Nom non valide</translation>
    </message>
    <message>
        <source>Nombre repetido</source>
        <translation>Nom en double</translation>
    </message>
    <message>
        <source>Ya existe</source>
        <translation>Existe déjà</translation>
    </message>
</context>
<context>
    <name>BatchRenameDialog</name>
    <message>
        <source>Renombrado por lotes (%1 archivos)</source>
        <translation>Renommage par lots (%1 fichiers)</translation>
    </message>
    <message>
        <source>Opciones</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>{name} nombre, {ext} extensión, {#} número, {date} fecha YYYYMMDD
Si el archivo no tiene extensión, «.{ext}» se omite.</source>
        <translation>{name} nom, {ext} extension, {#} numéro, {date} date AAAAMMJJ
Si le fichier n’a pas d’extension, «&#xa0;.{ext}&#xa0;» est omis.</translation>
    </message>
    <message>
        <source>Patrón:</source>
        <translation>Modèle&#xa0;:</translation>
    </message>
    <message>
        <source>{name} nombre, {ext} extensión, {date} fecha AAAAMMDD, # la cuenta — tantas posiciones como almohadillas: ## da 02, aa o 2a</source>
        <translation>{name} nom, {ext} extension, {date} date AAAAMMJJ, # le compteur — autant de positions que de croisillons&#xa0;: ## donne 02, aa ou 2a</translation>
    </message>
    <message>
        <source>Buscar:</source>
        <translation>Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Reemplazar:</source>
        <translation>Remplacer par&#xa0;:</translation>
    </message>
    <message>
        <source>Usar regex</source>
        <translation>Expression régulière</translation>
    </message>
    <message>
        <source>Inicio:</source>
        <translation>Début&#xa0;:</translation>
    </message>
    <message>
        <source>Su forma decide la clase de serie: «1» o «02» cuenta con números, «a» con letras, «2a» mezclando las dos. La cuenta avanza sola: 09 sigue en 10, z en aa, 2z en 3a.</source>
        <translation>Sa forme détermine le type de série&#xa0;: «&#xa0;1&#xa0;» ou «&#xa0;02&#xa0;» compte avec des chiffres, «&#xa0;a&#xa0;» avec des lettres, «&#xa0;2a&#xa0;» mélange les deux. Le compteur avance tout seul&#xa0;: 09 passe à 10, z à aa, 2z à 3a.</translation>
    </message>
    <message>
        <source>Paso:</source>
        <translation>Pas&#xa0;:</translation>
    </message>
    <message>
        <source>Relleno #:</source>
        <translation>Remplissage #&#xa0;:</translation>
    </message>
    <message>
        <source>Continuar la serie del nombre cuando se repite</source>
        <translation>Poursuivre la série du nom lorsqu’il se répète</translation>
    </message>
    <message>
        <source>Si el patrón le da el mismo nombre a varios archivos, el primero queda como usted lo escribió y los demás siguen la cuenta con la que ese nombre termina: «prueba 2a» sigue en 2b, 2c, 2d, e «informe-07» en 08, 09. Si el nombre no termina en una cuenta, se le agrega una. Los nombres escritos a mano no se tocan, y la serie saltea los nombres que ya estén ocupados.</source>
        <translation>Si le modèle donne le même nom à plusieurs fichiers, le premier le garde tel que vous l’avez écrit et les suivants poursuivent le compteur par lequel ce nom se termine&#xa0;: «&#xa0;essai 2a&#xa0;» continue avec 2b, 2c, 2d, et «&#xa0;rapport-07&#xa0;» avec 08, 09. Si le nom ne se termine pas par un compteur, un compteur lui est ajouté. Les noms saisis à la main ne sont pas modifiés, et la série saute les noms déjà pris.</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Nom d’origine</translation>
    </message>
    <message>
        <source>Nuevo nombre</source>
        <translation>Nouveau nom</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Puede editar cualquier nombre a mano en la columna «Nuevo nombre». Vaciar la celda devuelve ese archivo al patrón.</source>
        <translation>Vous pouvez modifier n’importe quel nom à la main dans la colonne «&#xa0;Nouveau nom&#xa0;». Vider la cellule rend ce fichier au modèle.</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message numerus="yes">
        <source>%Ln conflicto(s): corrija el patrón para poder aplicar.</source>
        <translation>
            <numerusform>%Ln conflit&#xa0;: corrigez le modèle pour pouvoir appliquer.</numerusform>
            <numerusform>%Ln conflits&#xa0;: corrigez le modèle pour pouvoir appliquer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Se renombrarán %Ln archivo(s).</source>
        <translation>
            <numerusform>%Ln fichier sera renommé.</numerusform>
            <numerusform>%Ln fichiers seront renommés.</numerusform>
        </translation>
    </message>
    <message>
        <source>No hay cambios que aplicar.</source>
        <translation>Aucune modification à appliquer.</translation>
    </message>
    <message>
        <source>No se renombró ningún archivo.</source>
        <translation>Aucun fichier n’a été renommé.</translation>
    </message>
    <message>
        <source>No todos los archivos pudieron volver a su nombre anterior; abajo se indica dónde quedó cada uno.</source>
        <translation>Certains fichiers n’ont pas pu reprendre leur nom précédent&#xa0;; vous voyez ci-dessous où chacun se trouve.</translation>
    </message>
    <message>
        <source>Renombrado por lotes</source>
        <translation>Renommage par lots</translation>
    </message>
</context>
<context>
    <name>ClipboardManager</name>
    <message>
        <source>Portapapeles</source>
        <translation>Presse-papiers</translation>
    </message>
    <message>
        <source>El portapapeles cambió mientras se elegía el nombre. Vuelva a intentarlo.</source>
        <translation>Le presse-papiers a changé pendant le choix du nom. Veuillez réessayer.</translation>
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
        <translation>Enregistrer le presse-papiers dans un fichier</translation>
    </message>
    <message>
        <source>portapapeles</source>
        <translation>presse-papiers</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Formato / Extensión:</source>
        <translation>Format / extension&#xa0;:</translation>
    </message>
    <message>
        <source>Sin extensión (respetar formato internamente)</source>
        <translation>Sans extension (le format reste celui du contenu)</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>No se pudo guardar el archivo.</source>
        <translation>Impossible d’enregistrer le fichier.</translation>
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
        <translation>7-Zip, que le programme utilise pour créer les archives, est introuvable. Réinstallez le programme.</translation>
    </message>
    <message>
        <source>No hay nada que comprimir.</source>
        <translation>Il n’y a rien à compresser.</translation>
    </message>
    <message>
        <source>Formato de compresión desconocido: %1</source>
        <translation>Format de compression inconnu&#xa0;: %1</translation>
    </message>
    <message>
        <source>No se pudo ejecutar 7-Zip (%1).</source>
        <translation>Impossible d’exécuter 7-Zip (%1).</translation>
    </message>
    <message>
        <source>7-Zip terminó con el código %1.</source>
        <translation>7-Zip s’est terminé avec le code %1.</translation>
    </message>
    <message>
        <source>No se pudo reemplazar %1.</source>
        <translation>Impossible de remplacer %1.</translation>
    </message>
    <message>
        <source>No se pudo guardar %1.</source>
        <translation>Impossible d’enregistrer %1.</translation>
    </message>
    <message>
        <source>No se pudo crear el archivo comprimido.</source>
        <translation>Impossible de créer l’archive.</translation>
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
        <translation>Connexions FTP</translation>
    </message>
    <message>
        <source>Conexiones guardadas</source>
        <translation>Connexions enregistrées</translation>
    </message>
    <message>
        <source>✚ Nueva</source>
        <translation>✚ Nouvelle</translation>
    </message>
    <message>
        <source>Limpiar formulario para nueva conexión</source>
        <translation>Vider le formulaire pour une nouvelle connexion</translation>
    </message>
    <message>
        <source>✖ Eliminar</source>
        <translation>✖ Supprimer</translation>
    </message>
    <message>
        <source>Eliminar conexión seleccionada</source>
        <translation>Supprimer la connexion sélectionnée</translation>
    </message>
    <message>
        <source>Parámetros de conexión</source>
        <translation>Paramètres de connexion</translation>
    </message>
    <message>
        <source>Ej: Mi servidor FTP</source>
        <translation>Ex.&#xa0;: Mon serveur FTP</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Protocolo:</source>
        <translation>Protocole&#xa0;:</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Hôte&#xa0;:</translation>
    </message>
    <message>
        <source>Puerto:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <source>Usuario:</source>
        <translation>Utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Mostrar/ocultar contraseña</source>
        <translation>Afficher/masquer le mot de passe</translation>
    </message>
    <message>
        <source>Contraseña:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Ruta remota:</source>
        <translation>Chemin distant&#xa0;:</translation>
    </message>
    <message>
        <source>Guardar contraseña</source>
        <translation>Enregistrer le mot de passe</translation>
    </message>
    <message>
        <source>💾 Guardar en lista</source>
        <translation>💾 Enregistrer dans la liste</translation>
    </message>
    <message>
        <source>Guarda los datos del formulario en la lista de conexiones</source>
        <translation>Enregistre le formulaire dans la liste des connexions</translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Guardada (cifrada)</source>
        <translation>Enregistré (chiffré)</translation>
    </message>
    <message>
        <source>Validación</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>El host no puede estar vacío.</source>
        <translation>L’hôte ne peut pas être vide.</translation>
    </message>
    <message>
        <source>El usuario no puede estar vacío.</source>
        <translation>L’utilisateur ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Contraseña</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>No se pudo descifrar la contraseña guardada. Escríbala de nuevo.</source>
        <translation>Impossible de déchiffrer le mot de passe enregistré. Saisissez-le à nouveau.</translation>
    </message>
    <message>
        <source>FTP sin cifrar</source>
        <translation>FTP non chiffré</translation>
    </message>
    <message>
        <source>FTP envía el usuario, la contraseña y los archivos sin cifrar: quien pueda ver la red entre este equipo y %1 puede leerlos.

¿Conectar de todos modos?</source>
        <translation>FTP envoie le nom d’utilisateur, le mot de passe et les fichiers sans chiffrement&#xa0;: toute personne qui peut voir le réseau entre cet ordinateur et %1 peut les lire.

Se connecter quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Contraseña requerida</source>
        <translation>Mot de passe requis</translation>
    </message>
    <message>
        <source>Ingrese la contraseña para conectarse.</source>
        <translation>Saisissez le mot de passe pour vous connecter.</translation>
    </message>
    <message>
        <source>Guardado</source>
        <translation>Enregistrée</translation>
    </message>
    <message>
        <source>Conexión &quot;%1&quot; guardada.</source>
        <translation>Connexion «&#xa0;%1&#xa0;» enregistrée.</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>¿Eliminar la conexión &quot;%1&quot;?</source>
        <translation>Supprimer la connexion «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Contraseñas sin cifrar</source>
        <translation>Mots de passe non chiffrés</translation>
    </message>
    <message>
        <source>Hay contraseñas FTP guardadas sin cifrar en el archivo de configuración.
¿Cifrarlas ahora con una contraseña maestra?</source>
        <translation>Des mots de passe FTP sont enregistrés sans chiffrement dans le fichier de configuration.
Les chiffrer maintenant avec un mot de passe principal&#xa0;?</translation>
    </message>
    <message>
        <source>Cifrar ahora</source>
        <translation>Chiffrer maintenant</translation>
    </message>
    <message>
        <source>Borrarlas</source>
        <translation>Les effacer</translation>
    </message>
    <message>
        <source>Más tarde</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>No se pudieron cifrar las contraseñas.</source>
        <translation>Impossible de chiffrer les mots de passe.</translation>
    </message>
</context>
<context>
    <name>ConnectionLog</name>
    <message>
        <source>Nuevo intento de conexión: %1 %2</source>
        <translation>Nouvelle tentative de connexion&#xa0;: %1 %2</translation>
    </message>
    <message>
        <source>Desconectado por el usuario</source>
        <translation>Déconnecté par l’utilisateur</translation>
    </message>
    <message>
        <source>Se cortó la conexión: %1</source>
        <translation>La connexion a été interrompue&#xa0;: %1</translation>
    </message>
    <message>
        <source>Conectando…</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>Conectado</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Conexión cerrada</source>
        <translation>Connexion fermée</translation>
    </message>
    <message>
        <source>Conexión cortada</source>
        <translation>Connexion interrompue</translation>
    </message>
    <message>
        <source>No se pudo conectar</source>
        <translation>Impossible de se connecter</translation>
    </message>
</context>
<context>
    <name>ConnectionLogWindow</name>
    <message>
        <source>Eventos de la conexión</source>
        <translation>Événements de la connexion</translation>
    </message>
    <message>
        <source>¿Desea guardar la información del intento de conexión?</source>
        <translation>Voulez-vous enregistrer les informations de la tentative de connexion&#xa0;?</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>No guardar</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Guardar los eventos de la conexión</source>
        <translation>Enregistrer les événements de la connexion</translation>
    </message>
    <message>
        <source>Registro (*.log);;Texto (*.txt)</source>
        <translation>Journal (*.log);;Texte (*.txt)</translation>
    </message>
    <message>
        <source>No se pudo guardar: %1</source>
        <translation>Impossible d’enregistrer&#xa0;: %1</translation>
    </message>
    <message>
        <source>Guardar…</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>DateGroupIconView</name>
    <message>
        <source>Hoy</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Ayer</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>Carpeta vacía</source>
        <translation>Dossier vide</translation>
    </message>
</context>
<context>
    <name>DefaultHandlers</name>
    <message>
        <source>No se pudo abrir el registro del usuario.</source>
        <translation>Impossible d’ouvrir le registre de l’utilisateur.</translation>
    </message>
    <message>
        <source>No se pudo devolver todo lo anterior.</source>
        <translation>Impossible de tout rétablir comme avant.</translation>
    </message>
    <message>
        <source>Abrir con Tessarine</source>
        <translation>Ouvrir avec Tessarine</translation>
    </message>
    <message>
        <source>Buscar con Tessarine</source>
        <translation>Rechercher avec Tessarine</translation>
    </message>
    <message>
        <source>Gestor de archivos de hasta cuatro paneles, con FTP y SFTP</source>
        <translation>Gestionnaire de fichiers jusqu’à quatre panneaux, avec FTP et SFTP</translation>
    </message>
    <message>
        <source>No se pudo cambiar la aplicación predeterminada del escritorio.</source>
        <translation>Impossible de changer l’application par défaut du bureau.</translation>
    </message>
    <message>
        <source>No se pudo escribir en el registro del usuario.</source>
        <translation>Impossible d’écrire dans le registre de l’utilisateur.</translation>
    </message>
    <message>
        <source>Perfil %1: no se pudo devolver «%2».</source>
        <translation>Profil %1&#xa0;: impossible de rétablir «&#xa0;%2&#xa0;».</translation>
    </message>
</context>
<context>
    <name>DefaultOpener</name>
    <message>
        <source>no existe</source>
        <translation>n’existe pas</translation>
    </message>
    <message>
        <source>no hay ningún programa para este tipo de archivo</source>
        <translation>aucun programme n’est associé à ce type de fichier</translation>
    </message>
    <message>
        <source>el programa no pudo abrirlo</source>
        <translation>le programme n’a pas pu l’ouvrir</translation>
    </message>
    <message>
        <source>%1 terminó con el código %2</source>
        <translation>%1 s’est terminé avec le code %2</translation>
    </message>
    <message>
        <source>no se encontró %1 (paquete xdg-utils)</source>
        <translation>%1 est introuvable (paquet xdg-utils)</translation>
    </message>
    <message>
        <source>%1 se interrumpió</source>
        <translation>%1 a été interrompu</translation>
    </message>
</context>
<context>
    <name>DiskUsage</name>
    <message>
        <source>%1
%2 ocupado en disco (%3)</source>
        <translation>%1
%2 sur le disque (%3)</translation>
    </message>
    <message>
        <source>%1 ocupado en disco</source>
        <translation>%1 sur le disque</translation>
    </message>
    <message>
        <source>%1
ocupado en disco</source>
        <translation>%1
sur le disque</translation>
    </message>
    <message>
        <source>Permiso denegado</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Carpetas que no se pudieron leer</source>
        <translation>Dossiers qui n’ont pas pu être lus</translation>
    </message>
    <message>
        <source>Lo que hay en estas carpetas no está sumado. El programa no pide permisos de administrador para leerlas.</source>
        <translation>Le contenu de ces dossiers n’est pas compté. Le programme ne demande pas de droits d’administrateur pour les lire.</translation>
    </message>
    <message>
        <source>Carpeta</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Raison</translation>
    </message>
    <message>
        <source>1 elemento</source>
        <translation>1 élément</translation>
    </message>
    <message>
        <source>%1 elementos</source>
        <translation>%1 éléments</translation>
    </message>
    <message>
        <source>Hoy</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Ayer</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>%1 días</source>
        <translation>%1 jours</translation>
    </message>
    <message>
        <source>1 mes</source>
        <translation>1 mois</translation>
    </message>
    <message>
        <source>%1 meses</source>
        <translation>%1 mois</translation>
    </message>
    <message>
        <source>1 año</source>
        <translation>1 an</translation>
    </message>
    <message>
        <source>%1 años</source>
        <translation>%1 ans</translation>
    </message>
    <message>
        <source>Hay carpetas adentro que no se pudieron leer: puede ocupar más</source>
        <translation>Certains dossiers à l’intérieur n’ont pas pu être lus&#xa0;: la taille réelle peut être plus grande</translation>
    </message>
    <message>
        <source>Ocupado en disco</source>
        <translation>Taille sur le disque</translation>
    </message>
    <message>
        <source>Contenido</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Modifié</translation>
    </message>
</context>
<context>
    <name>DiskUsage::DiskUsageWindow</name>
    <message>
        <source>Espacio en disco — %1</source>
        <translation>Espace disque — %1</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Volver a contar</source>
        <translation>Recompter</translation>
    </message>
    <message>
        <source>Se mide el espacio OCUPADO EN DISCO, no el tamaño de los archivos. El disco guarda cada archivo en bloques enteros (por lo general de 4 KiB), así que uno de pocos bytes ocupa un bloque completo; en btrfs o NTFS, un archivo comprimido ocupa menos que su tamaño, y un archivo disperso no ocupa lugar por sus partes vacías.</source>
        <translation>C’est l’espace OCCUPÉ SUR LE DISQUE qui est mesuré, pas la taille des fichiers. Le disque range chaque fichier dans des blocs entiers (en général de 4 Kio)&#xa0;: un fichier de quelques octets occupe donc un bloc complet&#xa0;; sur btrfs ou NTFS, un fichier compressé occupe moins que sa taille, et un fichier creux n’occupe pas de place pour ses parties vides.</translation>
    </message>
    <message>
        <source>Gráfico de anillos</source>
        <translation>Graphique en anneaux</translation>
    </message>
    <message>
        <source>Gráfico de árbol</source>
        <translation>Carte proportionnelle</translation>
    </message>
    <message>
        <source>Analizando %1…</source>
        <translation>Analyse de %1…</translation>
    </message>
    <message>
        <source>Analizando %1…
%2, %3</source>
        <translation>Analyse de %1…
%2, %3</translation>
    </message>
    <message>
        <source>Ocupado en disco: %1 · %2</source>
        <translation>Taille sur le disque&#xa0;: %1 · %2</translation>
    </message>
    <message>
        <source>Una carpeta no se pudo leer: lo que hay en ella no está sumado.</source>
        <translation>Un dossier n’a pas pu être lu&#xa0;: son contenu n’est pas compté.</translation>
    </message>
    <message>
        <source>%1 carpetas no se pudieron leer: lo que hay en ellas no está sumado.</source>
        <translation>%1 dossiers n’ont pas pu être lus&#xa0;: leur contenu n’est pas compté.</translation>
    </message>
    <message>
        <source>Abrir carpeta</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation>Copier le chemin</translation>
    </message>
</context>
<context>
    <name>DiskUsage::Pie3D</name>
    <message>
        <source>Clic para ver qué ocupa el lugar</source>
        <translation>Cliquez pour voir ce qui occupe la place</translation>
    </message>
</context>
<context>
    <name>DiskUsage::UsageBar</name>
    <message>
        <source>Ocupado</source>
        <translation>Utilisé</translation>
    </message>
    <message>
        <source>Reservado</source>
        <translation>Réservé</translation>
    </message>
    <message>
        <source>Libre</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>%1: %2 — %3%</source>
        <translation>%1&#xa0;: %2 — %3 %</translation>
    </message>
</context>
<context>
    <name>DocConverter</name>
    <message>
        <source>Hoja1</source>
        <translation>Feuille1</translation>
    </message>
    <message>
        <source>Diapositiva %1</source>
        <translation>Diapositive %1</translation>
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
        <translation>Diapositive %1</translation>
    </message>
</context>
<context>
    <name>ElevatedRunner</name>
    <message>
        <source>No se encontró pkexec ni sudo: este sistema no ofrece forma de elevar privilegios.</source>
        <translation>Ni pkexec ni sudo n’ont été trouvés&#xa0;: ce système n’offre aucun moyen d’obtenir les droits d’administrateur.</translation>
    </message>
    <message>
        <source>No se completó la autenticación como root.</source>
        <translation>L’authentification en tant que root n’a pas abouti.</translation>
    </message>
    <message>
        <source>No hay ningún comando que ejecutar.</source>
        <translation>Aucune commande à exécuter.</translation>
    </message>
    <message>
        <source>No se encontró el programa «%1».</source>
        <translation>Le programme «&#xa0;%1&#xa0;» est introuvable.</translation>
    </message>
    <message>
        <source>No se pudo preparar el diálogo de contraseña para sudo. Instale pkexec o un asistente gráfico como ssh-askpass.</source>
        <translation>Impossible de préparer la demande de mot de passe pour sudo. Installez pkexec ou un assistant graphique comme ssh-askpass.</translation>
    </message>
    <message>
        <source>El comando se interrumpió.</source>
        <translation>La commande a été interrompue.</translation>
    </message>
    <message>
        <source>No se pudo ejecutar «%1».</source>
        <translation>Impossible d’exécuter «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>El comando terminó con el código %1.</source>
        <translation>La commande s’est terminée avec le code %1.</translation>
    </message>
    <message>
        <source>No se pudo preparar el diálogo de contraseña.</source>
        <translation>Impossible de préparer la demande de mot de passe.</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta %1.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>No se pudo escribir %1.</source>
        <translation>Impossible d’écrire %1.</translation>
    </message>
</context>
<context>
    <name>ExtractUi</name>
    <message>
        <source>Extraer</source>
        <translation>Extraire</translation>
    </message>
    <message>
        <source>Se canceló la extracción. Lo extraído hasta ese momento quedó en la carpeta; Edición → Deshacer lo manda a la papelera.</source>
        <translation>L’extraction a été annulée. Ce qui avait déjà été extrait est resté dans le dossier&#xa0;; Édition → Annuler le met à la corbeille.</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta %1.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message numerus="yes">
        <source>En la carpeta ya existe(n) %Ln elemento(s) con el mismo nombre:</source>
        <translation>
            <numerusform>Le dossier contient déjà %Ln élément du même nom&#xa0;:</numerusform>
            <numerusform>Le dossier contient déjà %Ln éléments du même nom&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>  … y %1 más</source>
        <translation>  … et %1 de plus</translation>
    </message>
    <message>
        <source>Extraer en una subcarpeta</source>
        <translation>Extraire dans un sous-dossier</translation>
    </message>
    <message>
        <source>Mantener ambos</source>
        <translation>Conserver les deux</translation>
    </message>
</context>
<context>
    <name>FileOps</name>
    <message>
        <source>No se pudo leer %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No se pudo crear %1: %2</source>
        <translation>Impossible de créer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No se pudo copiar %1: %2</source>
        <translation>Impossible de copier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No se pudo copiar el enlace %1</source>
        <translation>Impossible de copier le lien %1</translation>
    </message>
    <message>
        <source>Sin permiso de lectura: %1</source>
        <translation>Pas de permission de lecture&#xa0;: %1</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>Se omitió %1: no es un archivo común</source>
        <translation>%1 ignoré&#xa0;: ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>No se pudo eliminar %1</source>
        <translation>Impossible de supprimer %1</translation>
    </message>
    <message>
        <source>Se conservó %1: cambió después de copiarse</source>
        <translation>%1 conservé&#xa0;: il a changé après avoir été copié</translation>
    </message>
    <message>
        <source>No se pudo restaurar %1 desde la papelera</source>
        <translation>Impossible de restaurer %1 depuis la corbeille</translation>
    </message>
    <message>
        <source>Ya existe %1</source>
        <translation>%1 existe déjà</translation>
    </message>
    <message>
        <source>%1 se copió a %2, pero el original no pudo eliminarse</source>
        <translation>%1 a été copié vers %2, mais l’original n’a pas pu être supprimé</translation>
    </message>
    <message>
        <source>No se pudo reemplazar %1: no se pudo enviar a la papelera</source>
        <translation>Impossible de remplacer %1&#xa0;: il n’a pas pu être mis à la corbeille</translation>
    </message>
    <message>
        <source>No se pudieron cambiar los permisos de %1</source>
        <translation>Impossible de modifier les permissions de %1</translation>
    </message>
    <message>
        <source>  … y %1 más</source>
        <translation>  … et %1 de plus</translation>
    </message>
    <message>
        <source>Un disco o un volumen montado no se puede eliminar ni mover:</source>
        <translation>Un disque ou un volume monté ne peut être ni supprimé ni déplacé&#xa0;:</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>Ya existe(n) %Ln elemento(s) con el mismo nombre en el destino:</source>
        <translation>
            <numerusform>La destination contient déjà %Ln élément du même nom&#xa0;:</numerusform>
            <numerusform>La destination contient déjà %Ln éléments du même nom&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>«Reemplazar» envía los existentes a la papelera.</source>
        <translation>«&#xa0;Remplacer&#xa0;» met les éléments existants à la corbeille.</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Mantener ambos</source>
        <translation>Conserver les deux</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Mover</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>La carpeta destino no existe: %1</source>
        <translation>Le dossier de destination n’existe pas&#xa0;: %1</translation>
    </message>
    <message>
        <source>No existe: %1</source>
        <translation>N’existe pas&#xa0;: %1</translation>
    </message>
    <message>
        <source>No se puede copiar ni mover la carpeta «%1» dentro de sí misma</source>
        <translation>Impossible de copier ou de déplacer le dossier «&#xa0;%1&#xa0;» dans lui-même</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Preparando…</source>
        <translation>Préparation…</translation>
    </message>
    <message>
        <source>«%1» ya existe.
¿Reemplazarlo? El archivo actual se enviará a la papelera.</source>
        <translation>«&#xa0;%1&#xa0;» existe déjà.
Le remplacer&#xa0;? Le fichier actuel sera mis à la corbeille.</translation>
    </message>
    <message>
        <source>No se pudo enviar «%1» a la papelera; no se reemplazó.</source>
        <translation>Impossible de mettre «&#xa0;%1&#xa0;» à la corbeille&#xa0;; il n’a pas été remplacé.</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Supprimer</translation>
    </message>
    <message numerus="yes">
        <source>No se pudo enviar a la papelera %Ln elemento(s):</source>
        <translation>
            <numerusform>Impossible de mettre %Ln élément à la corbeille&#xa0;:</numerusform>
            <numerusform>Impossible de mettre %Ln éléments à la corbeille&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>¿Eliminarlos definitivamente? Esta acción no se puede deshacer.</source>
        <translation>Les supprimer définitivement&#xa0;? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Supprimer définitivement</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente «%1»?</source>
        <translation>Supprimer définitivement «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>¿Eliminar definitivamente %Ln elemento(s)?</source>
        <translation>
            <numerusform>Supprimer définitivement %Ln élément&#xa0;?</numerusform>
            <numerusform>Supprimer définitivement %Ln éléments&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>No pasa por la papelera: esta acción no se puede deshacer.</source>
        <translation>Sans passer par la corbeille&#xa0;: cette action est irréversible.</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Ouvrir</translation>
    </message>
    <message numerus="yes">
        <source>¿Abrir %Ln elementos a la vez?</source>
        <translation>
            <numerusform>Ouvrir %Ln élément à la fois&#xa0;?</numerusform>
            <numerusform>Ouvrir %Ln éléments à la fois&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… y %Ln error(es) más</source>
        <translation>
            <numerusform>… et %Ln autre erreur</numerusform>
            <numerusform>… et %Ln autres erreurs</numerusform>
        </translation>
    </message>
    <message>
        <source>La operación terminó con errores:</source>
        <translation>L’opération s’est terminée avec des erreurs&#xa0;:</translation>
    </message>
    <message>
        <source>Trabajando…</source>
        <translation>Traitement en cours…</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Crear directorio</source>
        <translation>Créer un dossier</translation>
    </message>
    <message>
        <source>Nombre de carpeta no válido: %1</source>
        <translation>Nom de dossier non valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta %1: %2</source>
        <translation>Impossible de créer le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No se eliminó la carpeta %1: ya no está vacía</source>
        <translation>Le dossier %1 n’a pas été supprimé&#xa0;: il n’est plus vide</translation>
    </message>
    <message>
        <source>Deshacer: crear directorio</source>
        <translation>Annuler&#xa0;: créer un dossier</translation>
    </message>
    <message>
        <source>Deshacer: crear archivo</source>
        <translation>Annuler&#xa0;: créer un fichier</translation>
    </message>
    <message>
        <source>No se pudo enviar a la papelera: %1</source>
        <translation>Impossible de mettre à la corbeille&#xa0;: %1</translation>
    </message>
    <message>
        <source>No se pudo recuperar de la papelera: %1</source>
        <translation>Impossible de récupérer depuis la corbeille&#xa0;: %1</translation>
    </message>
    <message>
        <source>Deshacer: eliminar</source>
        <translation>Annuler&#xa0;: supprimer</translation>
    </message>
    <message>
        <source>Deshacer: renombrar</source>
        <translation>Annuler&#xa0;: renommer</translation>
    </message>
    <message>
        <source>Rehacer: mover</source>
        <translation>Rétablir&#xa0;: déplacer</translation>
    </message>
    <message>
        <source>Rehacer: copiar</source>
        <translation>Rétablir&#xa0;: copier</translation>
    </message>
    <message>
        <source>Deshacer: mover</source>
        <translation>Annuler&#xa0;: déplacer</translation>
    </message>
    <message>
        <source>Deshacer: copiar</source>
        <translation>Annuler&#xa0;: copier</translation>
    </message>
    <message>
        <source>ya existe un elemento con ese nombre</source>
        <translation>un élément de ce nom existe déjà</translation>
    </message>
    <message>
        <source>No se pudo renombrar «%1» a «%2»: %3.</source>
        <translation>Impossible de renommer «&#xa0;%1&#xa0;» en «&#xa0;%2&#xa0;»&#xa0;: %3.</translation>
    </message>
</context>
<context>
    <name>FilePanel</name>
    <message>
        <source>Cortar</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Nueva pestaña (Ctrl+T)</source>
        <translation>Nouvel onglet (Ctrl+T)</translation>
    </message>
    <message>
        <source>Ruta…</source>
        <translation>Chemin…</translation>
    </message>
    <message>
        <source>Ir</source>
        <translation>Aller</translation>
    </message>
    <message>
        <source>Mostrar/ocultar árbol de directorios</source>
        <translation>Afficher/masquer l’arborescence des dossiers</translation>
    </message>
    <message>
        <source>Deshacer</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Rehacer</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>Remonter</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Detalles</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>Icônes</translation>
    </message>
    <message>
        <source>Íconos por fecha</source>
        <translation>Icônes par date</translation>
    </message>
    <message>
        <source>Deshacer: </source>
        <translation>Annuler&#xa0;: </translation>
    </message>
    <message>
        <source>Rehacer: </source>
        <translation>Rétablir&#xa0;: </translation>
    </message>
    <message>
        <source>Ruta</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>No existe la carpeta «%1».</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» n’existe pas.</translation>
    </message>
    <message>
        <source>(vacío)</source>
        <translation>(vide)</translation>
    </message>
    <message>
        <source>Carpeta</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>¿Enviar a la papelera «%1»?</source>
        <translation>Mettre «&#xa0;%1&#xa0;» à la corbeille&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>¿Enviar a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>Mettre %Ln élément à la corbeille&#xa0;?</numerusform>
            <numerusform>Mettre %Ln éléments à la corbeille&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Enviar a la papelera</source>
        <translation>Mettre à la corbeille</translation>
    </message>
    <message>
        <source>Sí</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Supprimer définitivement</translation>
    </message>
    <message numerus="yes">
        <source>¿Eliminar definitivamente %Ln elemento(s)?</source>
        <translation>
            <numerusform>Supprimer définitivement %Ln élément&#xa0;?</numerusform>
            <numerusform>Supprimer définitivement %Ln éléments&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>No pasa por la papelera: esta acción no se puede deshacer.</source>
        <translation>Sans passer par la corbeille&#xa0;: cette action est irréversible.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>eliminar</source>
        <translation>supprimer</translation>
    </message>
    <message>
        <source>renombrar</source>
        <translation>renommer</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Abrir en nueva pestaña</source>
        <translation>Ouvrir dans un nouvel onglet</translation>
    </message>
    <message>
        <source>Agregar a Accesos</source>
        <translation>Ajouter aux emplacements</translation>
    </message>
    <message>
        <source>Abrir con</source>
        <translation>Ouvrir avec</translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation>Copier le chemin</translation>
    </message>
    <message>
        <source>Copiar nombre</source>
        <translation>Copier le nom</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Renommer</translation>
    </message>
    <message numerus="yes">
        <source>Renombrar %Ln elementos…</source>
        <translation>
            <numerusform>Renommer %Ln élément…</numerusform>
            <numerusform>Renommer %Ln éléments…</numerusform>
        </translation>
    </message>
    <message>
        <source>Convertir formato…</source>
        <translation>Convertir le format…</translation>
    </message>
    <message>
        <source>Extraer aquí</source>
        <translation>Extraire ici</translation>
    </message>
    <message>
        <source>Extraer en «%1»</source>
        <translation>Extraire dans «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Extraer cada uno en su carpeta</source>
        <translation>Extraire chacune dans son dossier</translation>
    </message>
    <message>
        <source>Comprimir</source>
        <translation>Compresser</translation>
    </message>
    <message>
        <source>Enviar</source>
        <translation>Envoyer vers</translation>
    </message>
    <message>
        <source>Por correo electrónico…</source>
        <translation>Par courriel…</translation>
    </message>
    <message>
        <source>No hay métodos disponibles</source>
        <translation>Aucune méthode disponible</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Abrir terminal aquí</source>
        <translation>Ouvrir un terminal ici</translation>
    </message>
    <message>
        <source>Abrir terminal como administrador</source>
        <translation>Ouvrir un terminal en tant qu’administrateur</translation>
    </message>
    <message>
        <source>Crear nuevo</source>
        <translation>Créer un nouveau</translation>
    </message>
    <message>
        <source>Carpeta…</source>
        <translation>Dossier…</translation>
    </message>
    <message>
        <source>Archivo de texto…</source>
        <translation>Fichier texte…</translation>
    </message>
    <message>
        <source>Archivo vacío…</source>
        <translation>Fichier vide…</translation>
    </message>
    <message>
        <source>Desde una plantilla</source>
        <translation>À partir d’un modèle</translation>
    </message>
    <message>
        <source>Pegar archivos</source>
        <translation>Coller les fichiers</translation>
    </message>
    <message>
        <source>Guardar portapapeles como…</source>
        <translation>Enregistrer le presse-papiers sous…</translation>
    </message>
    <message>
        <source>Vista previa</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Propiedades de esta carpeta</source>
        <translation>Propriétés de ce dossier</translation>
    </message>
    <message>
        <source>Analizar espacio…</source>
        <translation>Analyser l’espace disque…</translation>
    </message>
    <message>
        <source>Ver archivos ocultos en este panel</source>
        <translation>Afficher les fichiers cachés dans ce panneau</translation>
    </message>
    <message>
        <source>Descargar…</source>
        <translation>Télécharger…</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Copiar ruta remota</source>
        <translation>Copier le chemin distant</translation>
    </message>
    <message>
        <source>Subir archivos aquí…</source>
        <translation>Envoyer des fichiers ici…</translation>
    </message>
    <message>
        <source>Subir una carpeta…</source>
        <translation>Envoyer un dossier…</translation>
    </message>
    <message>
        <source>Listando %1…</source>
        <translation>Lecture de %1…</translation>
    </message>
    <message>
        <source>archivo</source>
        <translation>archive</translation>
    </message>
    <message>
        <source>Nombre del archivo resultante:</source>
        <translation>Nom de l’archive à créer&#xa0;:</translation>
    </message>
    <message>
        <source>Ya existe «%1». ¿Reemplazarlo?</source>
        <translation>«&#xa0;%1&#xa0;» existe déjà. Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Comprimiendo %1…</source>
        <translation>Compression de %1…</translation>
    </message>
    <message>
        <source>comprimir</source>
        <translation>compresser</translation>
    </message>
    <message>
        <source>Listo: %1</source>
        <translation>Terminé&#xa0;: %1</translation>
    </message>
    <message>
        <source>No se pudo crear el archivo comprimido:
%1</source>
        <translation>Impossible de créer l’archive&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>crear la carpeta</source>
        <translation>créer le dossier</translation>
    </message>
    <message>
        <source>Nuevo archivo de texto</source>
        <translation>Nouveau fichier texte</translation>
    </message>
    <message>
        <source>nuevo.txt</source>
        <translation>nouveau.txt</translation>
    </message>
    <message>
        <source>Nuevo archivo vacío</source>
        <translation>Nouveau fichier vide</translation>
    </message>
    <message>
        <source>crear el archivo</source>
        <translation>créer le fichier</translation>
    </message>
    <message>
        <source>«%1» ya existe.</source>
        <translation>«&#xa0;%1&#xa0;» existe déjà.</translation>
    </message>
    <message>
        <source>No se pudo crear «%1»: %2</source>
        <translation>Impossible de créer «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Convertir a %1</source>
        <translation>Convertir en %1</translation>
    </message>
    <message>
        <source>Nombre del archivo destino:</source>
        <translation>Nom du fichier de destination&#xa0;:</translation>
    </message>
    <message>
        <source>Conversión</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>El archivo destino es el mismo que el original.
Elija otro nombre para no perder el original.</source>
        <translation>Le fichier de destination est le fichier d’origine.
Choisissez un autre nom pour ne pas perdre l’original.</translation>
    </message>
    <message>
        <source>La carpeta «%1» no existe.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» n’existe pas.</translation>
    </message>
    <message>
        <source>«%1» no es un nombre válido.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nom valide.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln elemento(s) — %1 sel., %2</source>
        <translation>
            <numerusform>%Ln élément — %1 sél., %2</numerusform>
            <numerusform>%Ln éléments — %1 sél., %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Sin aplicaciones disponibles</source>
        <translation>Aucune application disponible</translation>
    </message>
    <message>
        <source>Otra aplicación…</source>
        <translation>Autre application…</translation>
    </message>
    <message>
        <source>Aplicación por defecto (xdg-open)</source>
        <translation>Application par défaut (xdg-open)</translation>
    </message>
    <message>
        <source>No se encontró ningún emulador de terminal.</source>
        <translation>Aucun émulateur de terminal n’a été trouvé.</translation>
    </message>
    <message>
        <source>Con otra aplicación…</source>
        <translation>Avec une autre application…</translation>
    </message>
    <message>
        <source>Subiendo… %1 %</source>
        <translation>Envoi… %1 %</translation>
    </message>
    <message>
        <source>Error SFTP: %1</source>
        <translation>Erreur SFTP&#xa0;: %1</translation>
    </message>
    <message>
        <source>Error FTP: %1</source>
        <translation>Erreur FTP&#xa0;: %1</translation>
    </message>
    <message>
        <source>Conectando con %1…</source>
        <translation>Connexion à %1…</translation>
    </message>
    <message>
        <source>Servidor SSH desconocido</source>
        <translation>Serveur SSH inconnu</translation>
    </message>
    <message>
        <source>Es la primera vez que se conecta a %1, así que no se puede confirmar que sea el servidor correcto.</source>
        <translation>C’est la première connexion à %1&#xa0;: il est donc impossible de confirmer qu’il s’agit du bon serveur.</translation>
    </message>
    <message>
        <source>Huella de la clave %1:
%2

Compárela con la del servidor (allí: ssh-keygen -lf /etc/ssh/ssh_host_%3_key.pub). ¿Confiar en este servidor y recordar su clave?</source>
        <translation>Empreinte de la clé %1&#xa0;:
%2

Comparez-la à celle du serveur (sur le serveur&#xa0;: ssh-keygen -lf /etc/ssh/ssh_host_%3_key.pub). Faire confiance à ce serveur et mémoriser sa clé&#xa0;?</translation>
    </message>
    <message>
        <source>Frase de paso de la clave %1:</source>
        <translation>Phrase de passe de la clé %1&#xa0;:</translation>
    </message>
    <message>
        <source>La frase de paso no era correcta.</source>
        <translation>La phrase de passe était incorrecte.</translation>
    </message>
    <message>
        <source>Clave SSH protegida</source>
        <translation>Clé SSH protégée</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Directorio</source>
        <translation>Dossier</translation>
    </message>
    <message numerus="yes">
        <source>%Ln ítem(s) — %1</source>
        <translation>
            <numerusform>%Ln élément — %1</numerusform>
            <numerusform>%Ln éléments — %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Error al descargar: %1</source>
        <translation>Échec du téléchargement&#xa0;: %1</translation>
    </message>
    <message>
        <source>nombre no válido</source>
        <translation>nom non valide</translation>
    </message>
    <message>
        <source>Descargando %1…</source>
        <translation>Téléchargement de %1…</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>«%1» es un programa o un lanzador: se abre como texto</source>
        <translation>«&#xa0;%1&#xa0;» est un programme ou un lanceur&#xa0;: il s’ouvre comme du texte</translation>
    </message>
    <message>
        <source>«%1» es un programa o un lanzador y no hay un editor de texto para abrirlo</source>
        <translation>«&#xa0;%1&#xa0;» est un programme ou un lanceur et aucun éditeur de texte ne peut l’ouvrir</translation>
    </message>
    <message>
        <source>Guardar archivo remoto</source>
        <translation>Enregistrer le fichier distant</translation>
    </message>
    <message>
        <source>Descarga completa: %1</source>
        <translation>Téléchargement terminé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Ya existen en el servidor</source>
        <translation>Déjà présents sur le serveur</translation>
    </message>
    <message>
        <source>Estos archivos ya están en el servidor:
%1

¿Reemplazarlos?</source>
        <translation>Ces fichiers sont déjà sur le serveur&#xa0;:
%1

Les remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Omitirlos</source>
        <translation>Les ignorer</translation>
    </message>
    <message>
        <source>Subiendo…</source>
        <translation>Envoi…</translation>
    </message>
    <message>
        <source>Subir archivos</source>
        <translation>Envoyer des fichiers</translation>
    </message>
    <message>
        <source>Subiendo %1 (%2 de %3)…</source>
        <translation>Envoi de %1 (%2 sur %3)…</translation>
    </message>
    <message>
        <source>No se pudieron subir:
%1</source>
        <translation>Impossible d’envoyer&#xa0;:
%1</translation>
    </message>
    <message numerus="yes">
        <source>Subida completa: %Ln archivo(s)</source>
        <translation>
            <numerusform>Envoi terminé&#xa0;: %Ln fichier</numerusform>
            <numerusform>Envoi terminé&#xa0;: %Ln fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>Nuevo nombre:</source>
        <translation>Nouveau nom&#xa0;:</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Error al renombrar: %1</source>
        <translation>Échec du renommage&#xa0;: %1</translation>
    </message>
    <message>
        <source>Subir a %1</source>
        <translation>Envoyer vers %1</translation>
    </message>
    <message>
        <source>«%1» no es un nombre de archivo válido.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nom de fichier valide.</translation>
    </message>
    <message>
        <source>«%1» es la plantilla misma: elija otro nombre.</source>
        <translation>«&#xa0;%1&#xa0;» est le modèle lui-même&#xa0;: choisissez un autre nom.</translation>
    </message>
    <message>
        <source>Creando «%1»…</source>
        <translation>Création de «&#xa0;%1&#xa0;»…</translation>
    </message>
    <message>
        <source>No se pudo crear %1.</source>
        <translation>Impossible de créer %1.</translation>
    </message>
    <message>
        <source>⚠  Modo ROOT activo  —  los cambios afectan al sistema  ⚠</source>
        <translation>⚠  Mode ROOT actif  —  les modifications touchent le système  ⚠</translation>
    </message>
    <message>
        <source>Desactivar</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Ejecutando como root: %1…</source>
        <translation>Exécution en tant que root&#xa0;: %1…</translation>
    </message>
    <message>
        <source>Listo (root): %1</source>
        <translation>Terminé (root)&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cancelado: %1</source>
        <translation>Annulé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Falló (root): %1</source>
        <translation>Échec (root)&#xa0;: %1</translation>
    </message>
    <message>
        <source>Modo root</source>
        <translation>Mode root</translation>
    </message>
    <message>
        <source>No se pudo %1 como root:
%2</source>
        <translation>Impossible de %1 en tant que root&#xa0;:
%2</translation>
    </message>
    <message>
        <source>El modo root no está disponible desde este panel.
Use &apos;Abrir terminal como administrador&apos; para operaciones elevadas.</source>
        <translation>Le mode root n’est pas disponible depuis ce panneau.
Utilisez «&#xa0;Ouvrir un terminal en tant qu’administrateur&#xa0;» pour les opérations qui demandent les droits d’administrateur.</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1»: %2.</source>
        <translation>Impossible d’ouvrir «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message numerus="yes">
        <source>… y %Ln carpeta(s) más</source>
        <translation>
            <numerusform>… et %Ln autre dossier</numerusform>
            <numerusform>… et %Ln autres dossiers</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FtpBackend</name>
    <message>
        <source>Buscando la dirección de %1…</source>
        <translation>Recherche de l’adresse de %1…</translation>
    </message>
    <message>
        <source>Abriendo la conexión TCP…</source>
        <translation>Ouverture de la connexion TCP…</translation>
    </message>
    <message>
        <source>Conectando con %1:%2…</source>
        <translation>Connexion à %1:%2…</translation>
    </message>
    <message>
        <source>Conexión cerrada por el servidor</source>
        <translation>Connexion fermée par le serveur</translation>
    </message>
    <message>
        <source>Conexión establecida con %1:%2; se espera la bienvenida del servidor</source>
        <translation>Connecté à %1:%2&#xa0;; en attente du message d’accueil du serveur</translation>
    </message>
    <message>
        <source>El servidor envió una respuesta demasiado larga</source>
        <translation>Le serveur a envoyé une réponse trop longue</translation>
    </message>
    <message>
        <source>Error de conexión TCP</source>
        <translation>Erreur de connexion TCP</translation>
    </message>
    <message>
        <source>Tiempo de espera agotado</source>
        <translation>Délai d’attente dépassé</translation>
    </message>
    <message>
        <source>El usuario o la contraseña contienen saltos de línea o caracteres nulos</source>
        <translation>Le nom d’utilisateur ou le mot de passe contient des sauts de ligne ou des caractères nuls</translation>
    </message>
    <message>
        <source>Bienvenida inesperada: %1</source>
        <translation>Message d’accueil inattendu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Error de usuario (%1): %2</source>
        <translation>Erreur d’utilisateur (%1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>Acceso denegado (%1): %2</source>
        <translation>Accès refusé (%1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>El servidor no acepta el modo binario (TYPE I): %1</source>
        <translation>Le serveur n’accepte pas le mode binaire (TYPE I)&#xa0;: %1</translation>
    </message>
    <message>
        <source>No se entendió la respuesta a EPSV: se usa PASV</source>
        <translation>Réponse à EPSV incompréhensible&#xa0;: utilisation de PASV</translation>
    </message>
    <message>
        <source>El servidor no admite EPSV: se usa PASV</source>
        <translation>Le serveur ne prend pas en charge EPSV&#xa0;: utilisation de PASV</translation>
    </message>
    <message>
        <source>Error PASV (%1): %2</source>
        <translation>Erreur PASV (%1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>Error PASV para subida (%1): %2</source>
        <translation>Erreur PASV pour l’envoi (%1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>Error PASV para descarga (%1): %2</source>
        <translation>Erreur PASV pour le téléchargement (%1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>Respuesta PASV inválida: %1</source>
        <translation>Réponse PASV non valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>Error MKD (%1): %2</source>
        <translation>Erreur MKD (%1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>Error al eliminar (%1): %2</source>
        <translation>Erreur lors de la suppression (%1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>Error RNFR (%1): %2</source>
        <translation>Erreur RNFR (%1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>Error RNTO (%1): %2</source>
        <translation>Erreur RNTO (%1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>Sesión iniciada como %1</source>
        <translation>Session ouverte en tant que %1</translation>
    </message>
    <message>
        <source>El servidor cerró la conexión por inactividad (%1): se vuelve a conectar al usarla</source>
        <translation>Le serveur a fermé la connexion inactive (%1)&#xa0;: elle sera rétablie à la prochaine utilisation</translation>
    </message>
    <message>
        <source>El servidor había cerrado la conexión: se vuelve a conectar</source>
        <translation>Le serveur avait fermé la connexion&#xa0;: reconnexion</translation>
    </message>
    <message>
        <source>No hay conexión con el servidor</source>
        <translation>Aucune connexion au serveur</translation>
    </message>
    <message>
        <source>La ruta contiene saltos de línea o caracteres nulos: %1</source>
        <translation>Le chemin contient des sauts de ligne ou des caractères nuls&#xa0;: %1</translation>
    </message>
    <message>
        <source>No se puede escribir: %1</source>
        <translation>Écriture impossible&#xa0;: %1</translation>
    </message>
    <message>
        <source>No se puede leer: %1</source>
        <translation>Lecture impossible&#xa0;: %1</translation>
    </message>
    <message>
        <source>Conexión de datos con %1:%2</source>
        <translation>Connexion de données vers %1:%2</translation>
    </message>
    <message>
        <source>Error de transferencia (%1): %2</source>
        <translation>Erreur de transfert (%1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>No se pudo listar (%1): %2</source>
        <translation>Impossible de lister le contenu (%1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>Error STOR (%1): %2</source>
        <translation>Erreur STOR (%1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>Error RETR (%1): %2</source>
        <translation>Erreur RETR (%1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>El listado de %1 es demasiado grande</source>
        <translation>Le contenu de %1 est trop volumineux</translation>
    </message>
    <message>
        <source>No se pudo poner el archivo subido en su sitio (%1): %2</source>
        <translation>Impossible de mettre le fichier envoyé à sa place (%1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>El original quedó como %1.</source>
        <translation>L’original a été conservé sous le nom %1.</translation>
    </message>
    <message>
        <source>Listado de %1 recibido</source>
        <translation>Contenu de %1 reçu</translation>
    </message>
    <message>
        <source>La subida de %1 se interrumpió: el original quedó como %2</source>
        <translation>L’envoi de %1 a été interrompu&#xa0;: l’original a été conservé sous le nom %2</translation>
    </message>
    <message>
        <source>La subida de %1 se interrumpió: su archivo parcial %2 quedó en el servidor</source>
        <translation>L’envoi de %1 a été interrompu&#xa0;: son fichier partiel %2 est resté sur le serveur</translation>
    </message>
    <message>
        <source>Se borró el archivo parcial %1</source>
        <translation>Le fichier partiel %1 a été supprimé</translation>
    </message>
    <message>
        <source>No se pudo borrar el archivo parcial %1: %2</source>
        <translation>Impossible de supprimer le fichier partiel %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Ayuda</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>No se encontró nada.</source>
        <translation>Aucun résultat.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln tema(s) encontrado(s).</source>
        <translation>
            <numerusform>%Ln rubrique trouvée.</numerusform>
            <numerusform>%Ln rubriques trouvées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ayuda — Ombrelune Tessarine</source>
        <translation>Aide — Ombrelune Tessarine</translation>
    </message>
    <message>
        <source>Contenido</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Escriba para ir al término…</source>
        <translation>Tapez pour aller à un terme…</translation>
    </message>
    <message>
        <source>Palabras o «frase entre comillas»</source>
        <translation>Des mots ou «&#xa0;une phrase entre guillemets&#xa0;»</translation>
    </message>
    <message>
        <source>Buscar en todo el manual</source>
        <translation>Rechercher dans tout le manuel</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>LayoutConfig</name>
    <message>
        <source>Un panel</source>
        <translation>Un panneau</translation>
    </message>
    <message>
        <source>Dos paneles (horizontal)</source>
        <translation>Deux panneaux (côte à côte)</translation>
    </message>
    <message>
        <source>Dos paneles (vertical)</source>
        <translation>Deux panneaux (superposés)</translation>
    </message>
    <message>
        <source>Tres paneles (derecha)</source>
        <translation>Trois panneaux (à droite)</translation>
    </message>
    <message>
        <source>Tres paneles (izquierda)</source>
        <translation>Trois panneaux (à gauche)</translation>
    </message>
    <message>
        <source>Tres paneles (arriba)</source>
        <translation>Trois panneaux (en haut)</translation>
    </message>
    <message>
        <source>Tres paneles (abajo)</source>
        <translation>Trois panneaux (en bas)</translation>
    </message>
    <message>
        <source>Cuatro paneles (horizontal)</source>
        <translation>Quatre panneaux (côte à côte)</translation>
    </message>
    <message>
        <source>Cuatro paneles (vertical)</source>
        <translation>Quatre panneaux (superposés)</translation>
    </message>
    <message>
        <source>Cuatro paneles (grilla)</source>
        <translation>Quatre panneaux (grille)</translation>
    </message>
    <message>
        <source>Cuatro paneles (ancho arriba)</source>
        <translation>Quatre panneaux (large en haut)</translation>
    </message>
    <message>
        <source>Cuatro paneles (ancho abajo)</source>
        <translation>Quatre panneaux (large en bas)</translation>
    </message>
    <message>
        <source>Cuatro paneles (ancho izquierda)</source>
        <translation>Quatre panneaux (large à gauche)</translation>
    </message>
    <message>
        <source>Cuatro paneles (ancho derecha)</source>
        <translation>Quatre panneaux (large à droite)</translation>
    </message>
    <message>
        <source>Tres paneles (horizontal)</source>
        <translation>Trois panneaux (côte à côte)</translation>
    </message>
    <message>
        <source>Tres paneles (vertical)</source>
        <translation>Trois panneaux (superposés)</translation>
    </message>
    <message>
        <source>Cuatro paneles (dos columnas y derecha partida)</source>
        <translation>Quatre panneaux (deux colonnes et droite divisée)</translation>
    </message>
    <message>
        <source>Cuatro paneles (izquierda partida y dos columnas)</source>
        <translation>Quatre panneaux (gauche divisée et deux colonnes)</translation>
    </message>
    <message>
        <source>Cuatro paneles (arriba partido y dos filas)</source>
        <translation>Quatre panneaux (haut divisé et deux rangées)</translation>
    </message>
    <message>
        <source>Cuatro paneles (dos filas y abajo partido)</source>
        <translation>Quatre panneaux (deux rangées et bas divisé)</translation>
    </message>
</context>
<context>
    <name>LayoutPickerWidget</name>
    <message>
        <source>1 panel</source>
        <translation>1 panneau</translation>
    </message>
    <message>
        <source>2 paneles</source>
        <translation>2 panneaux</translation>
    </message>
    <message>
        <source>3 paneles</source>
        <translation>3 panneaux</translation>
    </message>
    <message>
        <source>4 paneles</source>
        <translation>4 panneaux</translation>
    </message>
</context>
<context>
    <name>LocalBackend</name>
    <message>
        <source>Directorio no encontrado: %1</source>
        <translation>Dossier introuvable&#xa0;: %1</translation>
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
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Esa conexión SSH ya está cerrada</source>
        <translation>Cette connexion SSH est déjà fermée</translation>
    </message>
    <message>
        <source>Copiar a…</source>
        <translation>Copier vers…</translation>
    </message>
    <message>
        <source>Mover a…</source>
        <translation>Déplacer vers…</translation>
    </message>
    <message>
        <source>Enviar a la papelera</source>
        <translation>Mettre à la corbeille</translation>
    </message>
    <message numerus="yes">
        <source>¿Enviar a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>Mettre %Ln élément à la corbeille&#xa0;?</numerusform>
            <numerusform>Mettre %Ln éléments à la corbeille&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Sí</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>«%1» no es un nombre de carpeta válido.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nom de dossier valide.</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Barre d’outils principale</translation>
    </message>
    <message>
        <source>Paneles ▾</source>
        <translation>Panneaux ▾</translation>
    </message>
    <message>
        <source>Distribución de paneles</source>
        <translation>Disposition des panneaux</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edición</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Vista</source>
        <translation>Aff&amp;ichage</translation>
    </message>
    <message>
        <source>&amp;Herramientas</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Preferencias</source>
        <translation>&amp;Préférences</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>A&amp;yuda</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Rehacer</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Enviar a la papelera</source>
        <translation>&amp;Mettre à la corbeille</translation>
    </message>
    <message>
        <source>Eliminar de&amp;finitivamente</source>
        <translation>Supprimer &amp;définitivement</translation>
    </message>
    <message>
        <source>Re&amp;nombrar</source>
        <translation>Re&amp;nommer</translation>
    </message>
    <message>
        <source>Nueva car&amp;peta</source>
        <translation>Nouveau d&amp;ossier</translation>
    </message>
    <message>
        <source>Seleccionar &amp;todo</source>
        <translation>Tout &amp;sélectionner</translation>
    </message>
    <message>
        <source>&amp;Invertir selección</source>
        <translation>&amp;Inverser la sélection</translation>
    </message>
    <message>
        <source>&amp;Detalles</source>
        <translation>&amp;Détails</translation>
    </message>
    <message>
        <source>&amp;Lista</source>
        <translation>&amp;Liste</translation>
    </message>
    <message>
        <source>&amp;Íconos</source>
        <translation>&amp;Icônes</translation>
    </message>
    <message>
        <source>Íconos por &amp;fecha</source>
        <translation>Icônes par da&amp;te</translation>
    </message>
    <message>
        <source>&amp;Vista previa</source>
        <translation>&amp;Aperçu</translation>
    </message>
    <message>
        <source>&amp;Buscar…</source>
        <translation>&amp;Rechercher…</translation>
    </message>
    <message>
        <source>Renombrado por &amp;lotes…</source>
        <translation>Renommage par &amp;lots…</translation>
    </message>
    <message>
        <source>&amp;Conectar FTP…</source>
        <translation>Se &amp;connecter en FTP…</translation>
    </message>
    <message>
        <source>Eventos de la conexión FTP</source>
        <translation>Événements de la connexion FTP</translation>
    </message>
    <message>
        <source>Servidores &amp;SSH…</source>
        <translation>Serveurs &amp;SSH…</translation>
    </message>
    <message>
        <source>&amp;Pegar como archivo…</source>
        <translation>Coller comme &amp;fichier…</translation>
    </message>
    <message>
        <source>Con&amp;vertir archivos…</source>
        <translation>Con&amp;vertir des fichiers…</translation>
    </message>
    <message>
        <source>Analizar espacio en &amp;disco…</source>
        <translation>Analyser l’espace &amp;disque…</translation>
    </message>
    <message>
        <source>Mostrar archivos &amp;ocultos</source>
        <translation>Afficher les fichiers &amp;cachés</translation>
    </message>
    <message>
        <source>Modo &amp;nocturno</source>
        <translation>Mode &amp;sombre</translation>
    </message>
    <message>
        <source>&amp;Preferencias…</source>
        <translation>&amp;Préférences…</translation>
    </message>
    <message>
        <source>&amp;Ayuda…</source>
        <translation>&amp;Aide…</translation>
    </message>
    <message>
        <source>Árbol</source>
        <translation>Arborescence</translation>
    </message>
    <message>
        <source>Vista previa — Ombrelune Tessarine</source>
        <translation>Aperçu — Ombrelune Tessarine</translation>
    </message>
    <message>
        <source>Conexión remota FTP</source>
        <translation>Connexion distante FTP</translation>
    </message>
    <message>
        <source>Servidores SSH</source>
        <translation>Serveurs SSH</translation>
    </message>
    <message>
        <source>Acerca de Ombrelune Tessarine</source>
        <translation>À propos d’Ombrelune Tessarine</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ombrelune Tessarine&lt;/b&gt; v%1&lt;br&gt;Administrador de archivos multi-panel</source>
        <translation>&lt;b&gt;Ombrelune Tessarine&lt;/b&gt; v%1&lt;br&gt;Gestionnaire de fichiers multipanneau</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>La carpeta original ya no existe; se muestra %1</source>
        <translation>Le dossier d’origine n’existe plus&#xa0;; affichage de %1</translation>
    </message>
    <message>
        <source>Operaciones en curso</source>
        <translation>Opérations en cours</translation>
    </message>
    <message>
        <source>Hay copias o movimientos de archivos en curso.
Si los cancela, lo ya copiado queda en el destino.</source>
        <translation>Des copies ou des déplacements de fichiers sont en cours.
Si vous les annulez, ce qui a déjà été copié reste à la destination.</translation>
    </message>
    <message>
        <source>Esperar y salir</source>
        <translation>Attendre et quitter</translation>
    </message>
    <message>
        <source>Cancelarlas y salir</source>
        <translation>Les annuler et quitter</translation>
    </message>
    <message>
        <source>No salir</source>
        <translation>Ne pas quitter</translation>
    </message>
    <message>
        <source>Convertir archivos</source>
        <translation>Convertir des fichiers</translation>
    </message>
    <message>
        <source>Hay conversiones en curso.
¿Salir cuando terminen?</source>
        <translation>Des conversions sont en cours.
Quitter quand elles seront terminées&#xa0;?</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Esperando que terminen las operaciones de archivos…</source>
        <translation>En attente de la fin des opérations sur les fichiers…</translation>
    </message>
    <message>
        <source>Esperando que terminen las conversiones…</source>
        <translation>En attente de la fin des conversions…</translation>
    </message>
    <message>
        <source>Renombrado por lotes</source>
        <translation>Renommage par lots</translation>
    </message>
    <message>
        <source>Seleccione al menos un archivo.</source>
        <translation>Sélectionnez au moins un fichier.</translation>
    </message>
    <message>
        <source>Portapapeles</source>
        <translation>Presse-papiers</translation>
    </message>
    <message>
        <source>El portapapeles no contiene contenido guardable como archivo.</source>
        <translation>Le presse-papiers ne contient rien qui puisse être enregistré dans un fichier.</translation>
    </message>
    <message>
        <source>No existe: %1</source>
        <translation>N’existe pas&#xa0;: %1</translation>
    </message>
    <message>
        <source>Ejecutar</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>¿Ejecutar «%1»?</source>
        <translation>Exécuter «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Convertir</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>Seleccione archivos a convertir.</source>
        <translation>Sélectionnez les fichiers à convertir.</translation>
    </message>
    <message>
        <source>Formato no soportado.</source>
        <translation>Format non pris en charge.</translation>
    </message>
    <message>
        <source>Formato de salida:</source>
        <translation>Format de sortie&#xa0;:</translation>
    </message>
    <message>
        <source>Directorio de salida</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message numerus="yes">
        <source>%Ln archivo(s) de destino ya existen en la carpeta de salida.
«Reemplazar» los envía a la papelera.</source>
        <translation>
            <numerusform>%Ln fichier de destination existe déjà dans le dossier de sortie.
«&#xa0;Remplacer&#xa0;» le met à la corbeille.</numerusform>
            <numerusform>%Ln fichiers de destination existent déjà dans le dossier de sortie.
«&#xa0;Remplacer&#xa0;» les met à la corbeille.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>No se pudo enviar a la papelera: %1</source>
        <translation>Impossible de mettre à la corbeille&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Se omitieron %Ln archivo(s) porque ya están en formato %1 en esa carpeta.</source>
        <translation>
            <numerusform>%Ln fichier a été ignoré, car il existe déjà au format %1 dans ce dossier.</numerusform>
            <numerusform>%Ln fichiers ont été ignorés, car ils existent déjà au format %1 dans ce dossier.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Convirtiendo %Ln archivo(s)…</source>
        <translation>
            <numerusform>Conversion de %Ln fichier…</numerusform>
            <numerusform>Conversion de %Ln fichiers…</numerusform>
        </translation>
    </message>
    <message>
        <source>No se pudo convertir: %1</source>
        <translation>Impossible de convertir&#xa0;: %1</translation>
    </message>
    <message>
        <source>Convertidos: %1</source>
        <translation>Convertis&#xa0;: %1</translation>
    </message>
    <message>
        <source>Conexión remota FTP/SFTP</source>
        <translation>Connexion distante FTP/SFTP</translation>
    </message>
    <message>
        <source>Remoto: %1@%2</source>
        <translation>Distant&#xa0;: %1@%2</translation>
    </message>
    <message>
        <source>Gestor de archivos predeterminado</source>
        <translation>Gestionnaire de fichiers par défaut</translation>
    </message>
    <message>
        <source>¿Quiere que Tessarine sea su gestor de archivos predeterminado?</source>
        <translation>Voulez-vous faire de Tessarine votre gestionnaire de fichiers par défaut&#xa0;?</translation>
    </message>
    <message>
        <source>Las carpetas y las direcciones FTP, SFTP y SSH se abrirán con Tessarine. Puede cambiarlo cuando quiera en Preferencias, en la pestaña «Predeterminados».</source>
        <translation>Les dossiers et les adresses FTP, SFTP et SSH s’ouvriront avec Tessarine. Vous pouvez changer cela à tout moment dans les Préférences, onglet «&#xa0;Programmes par défaut&#xa0;».</translation>
    </message>
    <message>
        <source>No volver a preguntar</source>
        <translation>Ne plus demander</translation>
    </message>
    <message>
        <source>No se pudo completar el cambio.</source>
        <translation>Le changement n’a pas pu être effectué.</translation>
    </message>
    <message>
        <source>Tessarine es ahora su gestor de archivos predeterminado.</source>
        <translation>Tessarine est maintenant votre gestionnaire de fichiers par défaut.</translation>
    </message>
    <message>
        <source>Windows no deja que un programa cambie por su cuenta quién abre las direcciones %1: eso sólo lo puede elegir usted, en la Configuración de Windows.</source>
        <translation>Windows ne permet pas à un programme de changer de lui-même ce qui ouvre les adresses %1&#xa0;: vous seul pouvez le choisir, dans les Paramètres de Windows.</translation>
    </message>
    <message>
        <source>Al cerrar este aviso se abre esa página: elija Tessarine en cada una.</source>
        <translation>La page correspondante s’ouvrira à la fermeture de ce message&#xa0;: choisissez Tessarine pour chacune.</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1»: %2.</source>
        <translation>Impossible d’ouvrir «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Abrir en ventana aparte</source>
        <translation>Ouvrir dans une fenêtre séparée</translation>
    </message>
    <message>
        <source>¿Conectar con %1 por SSH?</source>
        <translation>Se connecter à %1 en SSH&#xa0;?</translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Árbol de di&amp;rectorios</source>
        <translation>A&amp;rborescence des dossiers</translation>
    </message>
    <message>
        <source>Acerca &amp;de…</source>
        <translation>À &amp;propos…</translation>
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
        <translation>Mot de passe principal</translation>
    </message>
    <message>
        <source>Ingrese la contraseña maestra para usar las contraseñas FTP guardadas.</source>
        <translation>Saisissez le mot de passe principal pour utiliser les mots de passe FTP enregistrés.</translation>
    </message>
    <message>
        <source>Desbloquear</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>La olvidé…</source>
        <translation>Je l’ai oublié…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Olvidé la contraseña maestra</source>
        <translation>Mot de passe principal oublié</translation>
    </message>
    <message>
        <source>Se borrarán todas las contraseñas guardadas de FTP y SSH (las conexiones y los servidores se conservan) y podrá crear una nueva contraseña maestra.

¿Continuar?</source>
        <translation>Tous les mots de passe FTP et SSH enregistrés seront effacés (les connexions et les serveurs sont conservés) et vous pourrez créer un nouveau mot de passe principal.

Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Borrar y empezar de nuevo</source>
        <translation>Effacer et recommencer</translation>
    </message>
    <message>
        <source>Contraseña maestra incorrecta.</source>
        <translation>Mot de passe principal incorrect.</translation>
    </message>
    <message>
        <source>Crear contraseña maestra</source>
        <translation>Créer un mot de passe principal</translation>
    </message>
    <message>
        <source>Las contraseñas FTP se guardan cifradas con una contraseña maestra.
Se le pedirá una vez por sesión, solo cuando haga falta.

Si la olvida, las contraseñas guardadas no se pueden recuperar
(las conexiones se conservan).</source>
        <translation>Les mots de passe FTP sont enregistrés chiffrés avec un mot de passe principal.
Il vous sera demandé une fois par session, seulement si nécessaire.

Si vous l’oubliez, les mots de passe enregistrés ne peuvent pas être récupérés
(les connexions sont conservées).</translation>
    </message>
    <message>
        <source>Contraseña maestra:</source>
        <translation>Mot de passe principal&#xa0;:</translation>
    </message>
    <message>
        <source>Repetir:</source>
        <translation>Confirmer&#xa0;:</translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>La contraseña maestra debe tener al menos %1 caracteres.</source>
        <translation>Le mot de passe principal doit comporter au moins %1 caractères.</translation>
    </message>
    <message>
        <source>Las contraseñas no coinciden.</source>
        <translation>Les mots de passe ne correspondent pas.</translation>
    </message>
    <message>
        <source>No se pudo crear la contraseña maestra.</source>
        <translation>Impossible de créer le mot de passe principal.</translation>
    </message>
</context>
<context>
    <name>NewDocuments</name>
    <message>
        <source>Documento de texto (.odt)</source>
        <translation>Document texte (.odt)</translation>
    </message>
    <message>
        <source>Documento de Word (.docx)</source>
        <translation>Document Word (.docx)</translation>
    </message>
    <message>
        <source>Documento de Word 97-2003 (.doc)</source>
        <translation>Document Word 97-2003 (.doc)</translation>
    </message>
    <message>
        <source>Texto enriquecido (.rtf)</source>
        <translation>Texte enrichi (.rtf)</translation>
    </message>
    <message>
        <source>Hoja de cálculo (.ods)</source>
        <translation>Classeur (.ods)</translation>
    </message>
    <message>
        <source>Hoja de Excel (.xlsx)</source>
        <translation>Classeur Excel (.xlsx)</translation>
    </message>
    <message>
        <source>Hoja de Excel 97-2003 (.xls)</source>
        <translation>Classeur Excel 97-2003 (.xls)</translation>
    </message>
    <message>
        <source>Presentación (.odp)</source>
        <translation>Présentation (.odp)</translation>
    </message>
    <message>
        <source>Presentación de PowerPoint (.pptx)</source>
        <translation>Présentation PowerPoint (.pptx)</translation>
    </message>
    <message>
        <source>Presentación de PowerPoint 97-2003 (.ppt)</source>
        <translation>Présentation PowerPoint 97-2003 (.ppt)</translation>
    </message>
    <message>
        <source>Dibujo vectorial (.svg)</source>
        <translation>Dessin vectoriel (.svg)</translation>
    </message>
    <message>
        <source>Imagen (.png)</source>
        <translation>Image (.png)</translation>
    </message>
    <message>
        <source>Documento nuevo</source>
        <translation>Nouveau document</translation>
    </message>
    <message>
        <source>No se pudo crear %1.</source>
        <translation>Impossible de créer %1.</translation>
    </message>
    <message>
        <source>LibreOffice no pudo crear %1.</source>
        <translation>LibreOffice n’a pas pu créer %1.</translation>
    </message>
</context>
<context>
    <name>PermissionsDialog</name>
    <message>
        <source>Permisos: %1</source>
        <translation>Permissions&#xa0;: %1</translation>
    </message>
    <message>
        <source>Permisos</source>
        <translation>Permissions</translation>
    </message>
    <message>
        <source>Leer</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Escribir</source>
        <translation>Écriture</translation>
    </message>
    <message>
        <source>Ejecutar</source>
        <translation>Exécution</translation>
    </message>
    <message>
        <source>Propietario</source>
        <translation>Propriétaire</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Octal:</source>
        <translation>Octal&#xa0;:</translation>
    </message>
    <message>
        <source>Aplicar también a todo su contenido</source>
        <translation>Appliquer aussi à tout son contenu</translation>
    </message>
    <message>
        <source>Las carpetas internas conservan el permiso de acceso donde tengan lectura.
Los archivos solo quedan ejecutables si ya lo eran. Los enlaces simbólicos no se siguen.</source>
        <translation>Les sous-dossiers gardent le droit d’accès là où ils ont la lecture.
Les fichiers ne restent exécutables que s’ils l’étaient déjà. Les liens symboliques ne sont pas suivis.</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PlacesSidebar</name>
    <message>
        <source>Accesos</source>
        <translation>Emplacements</translation>
    </message>
    <message>
        <source>Recientes</source>
        <translation>Récents</translation>
    </message>
    <message>
        <source>Archivos y carpetas usados recientemente</source>
        <translation>Fichiers et dossiers utilisés récemment</translation>
    </message>
    <message>
        <source>Papelera</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <source>Lo que se envió a la papelera: restaurarlo o eliminarlo definitivamente</source>
        <translation>Ce qui a été mis à la corbeille&#xa0;: le restaurer ou le supprimer définitivement</translation>
    </message>
    <message>
        <source>Escritorio</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Descargas</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>Música</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vidéos</translation>
    </message>
    <message>
        <source>Imágenes</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Agregar a Accesos</source>
        <translation>Ajouter aux emplacements</translation>
    </message>
    <message>
        <source>Nombre del lugar:</source>
        <translation>Nom de l’emplacement&#xa0;:</translation>
    </message>
    <message>
        <source>Servidores SSH</source>
        <translation>Serveurs SSH</translation>
    </message>
    <message>
        <source>Conectar a %1</source>
        <translation>Se connecter à %1</translation>
    </message>
    <message>
        <source>Dispositivos</source>
        <translation>Périphériques</translation>
    </message>
    <message>
        <source>%1 — subvolumen btrfs</source>
        <translation>%1 — sous-volume btrfs</translation>
    </message>
    <message>
        <source>%1 (no montado)</source>
        <translation>%1 (non monté)</translation>
    </message>
    <message>
        <source>No montado — %1 (%2)</source>
        <translation>Non monté — %1 (%2)</translation>
    </message>
    <message>
        <source>No montado — %1, %2, %3</source>
        <translation>Non monté — %1, %2, %3</translation>
    </message>
    <message>
        <source>Agregar «%1» a Accesos</source>
        <translation>Ajouter «&#xa0;%1&#xa0;» aux emplacements</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Quitar de Accesos</source>
        <translation>Retirer des emplacements</translation>
    </message>
    <message>
        <source>Desmontar</source>
        <translation>Démonter</translation>
    </message>
    <message>
        <source>Expulsar disco</source>
        <translation>Éjecter le disque</translation>
    </message>
    <message>
        <source>Montar</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Actualizar dispositivos</source>
        <translation>Actualiser les périphériques</translation>
    </message>
    <message>
        <source>No se pudo desmontar «%1»:
%2</source>
        <translation>Impossible de démonter «&#xa0;%1&#xa0;»&#xa0;:
%2</translation>
    </message>
    <message>
        <source>Expulsar</source>
        <translation>Éjecter</translation>
    </message>
    <message>
        <source>No se pudo expulsar «%1»:
%2</source>
        <translation>Impossible d’éjecter «&#xa0;%1&#xa0;»&#xa0;:
%2</translation>
    </message>
    <message>
        <source>No se pudo montar «%1»:
%2</source>
        <translation>Impossible de monter «&#xa0;%1&#xa0;»&#xa0;:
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
        <translation>Ouvrir les dossiers et les lecteurs (gestionnaire de fichiers)</translation>
    </message>
    <message>
        <source>Buscar archivos en carpetas y unidades</source>
        <translation>Rechercher des fichiers dans les dossiers et les lecteurs</translation>
    </message>
    <message>
        <source>Direcciones FTP (ftp://)</source>
        <translation>Adresses FTP (ftp://)</translation>
    </message>
    <message>
        <source>Direcciones SFTP (sftp://)</source>
        <translation>Adresses SFTP (sftp://)</translation>
    </message>
    <message>
        <source>Conexiones SSH (ssh://)</source>
        <translation>Connexions SSH (ssh://)</translation>
    </message>
    <message>
        <source>Preferencias</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Modo nocturno</source>
        <translation>Mode sombre</translation>
    </message>
    <message>
        <source>Archivos</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Mostrar archivos ocultos (Ctrl+H)</source>
        <translation>Afficher les fichiers cachés (Ctrl+H)</translation>
    </message>
    <message>
        <source>Idioma de la interfaz</source>
        <translation>Langue de l’interface</translation>
    </message>
    <message>
        <source>Vista</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Modo de vista inicial</source>
        <translation>Mode d’affichage au démarrage</translation>
    </message>
    <message>
        <source>Detalles (lista con columnas)</source>
        <translation>Détails (liste avec colonnes)</translation>
    </message>
    <message>
        <source>Lista compacta</source>
        <translation>Liste compacte</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>Icônes</translation>
    </message>
    <message>
        <source>Íconos agrupados por fecha</source>
        <translation>Icônes regroupées par date</translation>
    </message>
    <message>
        <source>Tamaño de íconos</source>
        <translation>Taille des icônes</translation>
    </message>
    <message>
        <source>Ratón</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Abrir archivos y carpetas</source>
        <translation>Ouvrir les fichiers et les dossiers</translation>
    </message>
    <message>
        <source>Con doble clic  (recomendado)</source>
        <translation>Par un double-clic  (recommandé)</translation>
    </message>
    <message>
        <source>Con un solo clic</source>
        <translation>Par un simple clic</translation>
    </message>
    <message>
        <source>&lt;i&gt;El clic simple abre el archivo o carpeta de inmediato.
El doble clic permite seleccionar sin abrir.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Le simple clic ouvre immédiatement le fichier ou le dossier.
Le double-clic permet de sélectionner sans ouvrir.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Predeterminados</source>
        <translation>Programmes par défaut</translation>
    </message>
    <message>
        <source>Usar Tessarine como programa predeterminado para</source>
        <translation>Utiliser Tessarine comme programme par défaut pour</translation>
    </message>
    <message>
        <source>Carpetas que piden otros programas</source>
        <translation>Dossiers demandés par d’autres programmes</translation>
    </message>
    <message>
        <source>En una pestaña nueva de la ventana abierta (recomendado)</source>
        <translation>Dans un nouvel onglet de la fenêtre ouverte (recommandé)</translation>
    </message>
    <message>
        <source>En una ventana nueva</source>
        <translation>Dans une nouvelle fenêtre</translation>
    </message>
    <message>
        <source>Al abrir, preguntar si Tessarine no es el gestor de archivos predeterminado</source>
        <translation>Au démarrage, demander si Tessarine n’est pas le gestionnaire de fichiers par défaut</translation>
    </message>
    <message>
        <source>Ahora: %1</source>
        <translation>Actuellement&#xa0;: %1</translation>
    </message>
    <message>
        <source>No se pudo completar el cambio.</source>
        <translation>Le changement n’a pas pu être effectué.</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Windows no deja que un programa cambie por su cuenta quién abre las direcciones %1: eso sólo lo puede elegir usted, en la Configuración de Windows.</source>
        <translation>Windows ne permet pas à un programme de changer de lui-même ce qui ouvre les adresses %1&#xa0;: vous seul pouvez le choisir, dans les Paramètres de Windows.</translation>
    </message>
    <message>
        <source>Al cerrar este aviso se abre esa página: elija Tessarine en cada una.</source>
        <translation>La page correspondante s’ouvrira à la fermeture de ce message&#xa0;: choisissez Tessarine pour chacune.</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Vista previa — Ombrelune Tessarine</source>
        <translation>Aperçu — Ombrelune Tessarine</translation>
    </message>
    <message>
        <source>(ningún archivo)</source>
        <translation>(aucun fichier)</translation>
    </message>
    <message>
        <source>Vista previa — %1</source>
        <translation>Aperçu — %1</translation>
    </message>
    <message>
        <source>Reducir (Ctrl+−)</source>
        <translation>Zoom arrière (Ctrl+−)</translation>
    </message>
    <message>
        <source>Ajustar (Ctrl+0)</source>
        <translation>Ajuster à la fenêtre (Ctrl+0)</translation>
    </message>
    <message>
        <source>Ampliar (Ctrl++)</source>
        <translation>Zoom avant (Ctrl++)</translation>
    </message>
    <message>
        <source>Copiar al portapapeles (Ctrl+Shift+C)</source>
        <translation>Copier dans le presse-papiers (Ctrl+Maj+C)</translation>
    </message>
    <message>
        <source>Anterior (Shift+Enter)</source>
        <translation>Occurrence précédente (Maj+Entrée)</translation>
    </message>
    <message>
        <source>Siguiente (Enter)</source>
        <translation>Occurrence suivante (Entrée)</translation>
    </message>
    <message>
        <source>Buscar en el documento… (Ctrl+F)</source>
        <translation>Rechercher dans le document… (Ctrl+F)</translation>
    </message>
    <message>
        <source>Seleccione un archivo para verlo aquí</source>
        <translation>Sélectionnez un fichier pour l’afficher ici</translation>
    </message>
    <message>
        <source>Tipo: %1

Sin vista previa para este formato.</source>
        <translation>Type&#xa0;: %1

Pas d’aperçu pour ce format.</translation>
    </message>
    <message>
        <source>Cargando vista previa…</source>
        <translation>Chargement de l’aperçu…</translation>
    </message>
    <message>
        <source>No se pudo decodificar la imagen.
(%1)</source>
        <translation>Impossible de décoder l’image.
(%1)</translation>
    </message>
    <message>
        <source>Cargando PDF…</source>
        <translation>Chargement du PDF…</translation>
    </message>
    <message>
        <source>El PDF está protegido con contraseña.</source>
        <translation>Le PDF est protégé par un mot de passe.</translation>
    </message>
    <message>
        <source>El PDF usa un cifrado que no se puede abrir.</source>
        <translation>Le PDF utilise un chiffrement qui ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>El PDF no tiene páginas.</source>
        <translation>Le PDF ne contient aucune page.</translation>
    </message>
    <message>
        <source>El archivo no es un PDF válido.</source>
        <translation>Le fichier n’est pas un PDF valide.</translation>
    </message>
    <message>
        <source>No se pudo leer el texto de este PDF.
(Puede ser un documento escaneado o usar una codificación especial.)</source>
        <translation>Impossible de lire le texte de ce PDF.
(Il s’agit peut-être d’un document numérisé ou d’un encodage particulier.)</translation>
    </message>
    <message>
        <source>No se pudo abrir el archivo PDF.</source>
        <translation>Impossible d’ouvrir le fichier PDF.</translation>
    </message>
    <message>
        <source>%1 — primeras %2 de %3 páginas</source>
        <translation>%1 — %2 premières pages sur %3</translation>
    </message>
    <message>
        <source>Archivo de Visio binario (.vsd).
Vista previa no disponible para el formato binario heredado.
Guarde como .vsdx para obtener vista previa.</source>
        <translation>Fichier Visio binaire (.vsd).
Aucun aperçu n’est disponible pour l’ancien format binaire.
Enregistrez-le au format .vsdx pour obtenir un aperçu.</translation>
    </message>
    <message>
        <source>No se pudo abrir el archivo.</source>
        <translation>Impossible d’ouvrir le fichier.</translation>
    </message>
    <message>
        <source>No se pudo leer el documento DOCX.</source>
        <translation>Impossible de lire le document DOCX.</translation>
    </message>
    <message>
        <source>No se pudo leer el documento ODF.</source>
        <translation>Impossible de lire le document ODF.</translation>
    </message>
    <message>
        <source>El documento DOCX no contiene texto extraíble.</source>
        <translation>Le document DOCX ne contient aucun texte extractible.</translation>
    </message>
    <message>
        <source>El documento ODF no contiene texto extraíble.</source>
        <translation>Le document ODF ne contient aucun texte extractible.</translation>
    </message>
    <message>
        <source>No se pudo abrir el archivo RTF.</source>
        <translation>Impossible d’ouvrir le fichier RTF.</translation>
    </message>
    <message>
        <source>El archivo RTF no contiene texto extraíble.</source>
        <translation>Le fichier RTF ne contient aucun texte extractible.</translation>
    </message>
    <message>
        <source>No se pudo extraer contenido del archivo XLSX.</source>
        <translation>Impossible d’extraire le contenu du fichier XLSX.</translation>
    </message>
    <message>
        <source>No se pudo leer el archivo PPTX.
(El archivo puede estar dañado o no es un PPTX válido.)</source>
        <translation>Impossible de lire le fichier PPTX.
(Le fichier est peut-être endommagé ou n’est pas un PPTX valide.)</translation>
    </message>
    <message>
        <source>Archivo PPTX sin diapositivas legibles.</source>
        <translation>Fichier PPTX sans diapositive lisible.</translation>
    </message>
    <message>
        <source>%1 — primeras %2 de %3 diapositivas</source>
        <translation>%1 — %2 premières diapositives sur %3</translation>
    </message>
    <message>
        <source>Archivo VSDX sin páginas legibles.</source>
        <translation>Fichier VSDX sans page lisible.</translation>
    </message>
    <message>
        <source>El archivo VSDX no contiene texto extraíble.</source>
        <translation>Le fichier VSDX ne contient aucun texte extractible.</translation>
    </message>
    <message>
        <source>El formato .xls binario heredado no tiene vista previa nativa.
Guarde el archivo como .xlsx para obtener vista previa.

O instale catdoc:
%1</source>
        <translation>L’ancien format binaire .xls n’a pas d’aperçu intégré.
Enregistrez le fichier au format .xlsx pour obtenir un aperçu.

Ou installez catdoc&#xa0;:
%1</translation>
    </message>
    <message>
        <source>El formato .ppt binario heredado no tiene vista previa visual.
Convierta a .pptx para obtener vista previa completa.

O instale catdoc:
%1</source>
        <translation>L’ancien format binaire .ppt n’a pas d’aperçu visuel.
Convertissez-le en .pptx pour obtenir un aperçu complet.

Ou installez catdoc&#xa0;:
%1</translation>
    </message>
    <message>
        <source>El formato .doc binario heredado no tiene vista previa nativa.
Guarde el documento como .docx para obtener vista previa.

O instale catdoc:
%1</source>
        <translation>L’ancien format binaire .doc n’a pas d’aperçu intégré.
Enregistrez le document au format .docx pour obtenir un aperçu.

Ou installez catdoc&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Nombre:     %1
Tipo:       %2 (%3)
Tamaño:     %4
Modificado: %5</source>
        <translation>Nom&#xa0;:        %1
Type&#xa0;:       %2 (%3)
Taille&#xa0;:     %4
Modifié le&#xa0;: %5</translation>
    </message>
    <message>
        <source>El archivo ZIP está vacío o no se pudo leer.</source>
        <translation>Le fichier ZIP est vide ou n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>Archivo: %1
Tamaño: %2
Tipo: %3

(La lista de contenidos de este formato
no está disponible sin herramientas del sistema.)</source>
        <translation>Archive&#xa0;: %1
Taille&#xa0;: %2
Type&#xa0;: %3

(La liste du contenu de ce format
n’est pas disponible sans les outils du système.)</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>Propiedades — %1</source>
        <translation>Propriétés — %1</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Analizar espacio…</source>
        <translation>Analyser l’espace…</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ruta:</source>
        <translation>Chemin&#xa0;:</translation>
    </message>
    <message>
        <source>Disco o volumen montado</source>
        <translation>Disque ou volume monté</translation>
    </message>
    <message>
        <source>Carpeta</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Archivo</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Archivo %1</source>
        <translation>Fichier %1</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Contando…</source>
        <translation>Calcul en cours…</translation>
    </message>
    <message>
        <source>Tamaño:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <source>En disco:</source>
        <translation>Sur le disque&#xa0;:</translation>
    </message>
    <message>
        <source>Contenido:</source>
        <translation>Contenu&#xa0;:</translation>
    </message>
    <message>
        <source>Creado:</source>
        <translation>Création&#xa0;:</translation>
    </message>
    <message>
        <source>Modificado:</source>
        <translation>Modification&#xa0;:</translation>
    </message>
    <message>
        <source>Último acceso:</source>
        <translation>Dernier accès&#xa0;:</translation>
    </message>
    <message>
        <source>Disco</source>
        <translation>Disque</translation>
    </message>
    <message>
        <source>Sistema de archivos:</source>
        <translation>Système de fichiers&#xa0;:</translation>
    </message>
    <message>
        <source>Capacidad:</source>
        <translation>Capacité&#xa0;:</translation>
    </message>
    <message>
        <source>Ocupado:</source>
        <translation>Utilisé&#xa0;:</translation>
    </message>
    <message>
        <source>Libre:</source>
        <translation>Libre&#xa0;:</translation>
    </message>
    <message>
        <source>Lugar que el sistema de archivos se guarda para sí: no está ocupado por archivos ni disponible para el usuario.</source>
        <translation>Espace que le système de fichiers garde pour lui&#xa0;: il n’est ni occupé par des fichiers ni disponible pour l’utilisateur.</translation>
    </message>
    <message>
        <source>Reservado:</source>
        <translation>Réservé&#xa0;:</translation>
    </message>
    <message>
        <source>Lo que ocupan en el disco los archivos que hay acá, sumados uno por uno. Puede diferir de «Ocupado»: el sistema de archivos guarda además sus propios datos, y en btrfs los subvolúmenes y las instantáneas comparten el mismo disco.</source>
        <translation>Ce qu’occupent sur le disque les fichiers qui se trouvent ici, additionnés un par un. Cela peut différer de «&#xa0;Utilisé&#xa0;»&#xa0;: le système de fichiers conserve aussi ses propres données, et sur btrfs les sous-volumes et les instantanés partagent le même disque.</translation>
    </message>
    <message>
        <source>Contado archivo por archivo:</source>
        <translation>Compté fichier par fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Clic en la torta o en la barra para ver qué ocupa el lugar</source>
        <translation>Cliquez sur le camembert ou sur la barre pour voir ce qui occupe la place</translation>
    </message>
    <message>
        <source>subvolumen %1</source>
        <translation>sous-volume %1</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Ocupado y libre son de todo el disco, que este subvolumen comparte con %1. Lo contado es sólo lo de acá.</source>
        <translation>«&#xa0;Utilisé&#xa0;» et «&#xa0;Libre&#xa0;» concernent tout le disque, que ce sous-volume partage avec %1. Le total compté ne porte que sur ce qui se trouve ici.</translation>
    </message>
    <message>
        <source>Contando… %1 hasta ahora</source>
        <translation>Calcul en cours… %1 jusqu’ici</translation>
    </message>
    <message>
        <source>%1 elementos hasta ahora</source>
        <translation>%1 éléments jusqu’ici</translation>
    </message>
    <message>
        <source>No se pudo leer: falta permiso</source>
        <translation>Lecture impossible&#xa0;: permission manquante</translation>
    </message>
    <message>
        <source>1 archivo</source>
        <translation>1 fichier</translation>
    </message>
    <message>
        <source>%1 archivos</source>
        <translation>%1 fichiers</translation>
    </message>
    <message>
        <source>1 carpeta</source>
        <translation>1 dossier</translation>
    </message>
    <message>
        <source>%1 carpetas</source>
        <translation>%1 dossiers</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Una carpeta no se pudo leer: lo que hay en ella no está sumado.</source>
        <translation>Un dossier n’a pas pu être lu&#xa0;: son contenu n’est pas compté.</translation>
    </message>
    <message>
        <source>%1 carpetas no se pudieron leer: lo que hay en ellas no está sumado.</source>
        <translation>%1 dossiers n’ont pas pu être lus&#xa0;: leur contenu n’est pas compté.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Date de modification</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Gráfico vectorial SVG</source>
        <translation>Image vectorielle SVG</translation>
    </message>
    <message>
        <source>Imagen raster%1</source>
        <translation>Image matricielle%1</translation>
    </message>
    <message>
        <source>Texto enriquecido (RTF)</source>
        <translation>Texte enrichi (RTF)</translation>
    </message>
    <message>
        <source>Texto HTML</source>
        <translation>Texte HTML</translation>
    </message>
    <message>
        <source>Tabla / hoja de cálculo (TSV)</source>
        <translation>Tableau / feuille de calcul (TSV)</translation>
    </message>
    <message>
        <source>Tabla / hoja de cálculo (CSV)</source>
        <translation>Tableau / feuille de calcul (CSV)</translation>
    </message>
    <message>
        <source>Código fuente</source>
        <translation>Code source</translation>
    </message>
    <message>
        <source>Texto plano (%1 caracteres)</source>
        <translation>Texte brut (%1 caractères)</translation>
    </message>
    <message>
        <source>Lista de archivos copiados</source>
        <translation>Liste des fichiers copiés</translation>
    </message>
    <message>
        <source>Datos binarios (%1)</source>
        <translation>Données binaires (%1)</translation>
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
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tout enregistrer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Oui à &amp;tout</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Non à to&amp;ut</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurer les valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>QUndoStack</name>
    <message>
        <source>Undo %1</source>
        <translation>Annuler %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir %1</translation>
    </message>
</context>
<context>
    <name>RemoteBackend</name>
    <message>
        <source>Cancelado</source>
        <translation>Annulé</translation>
    </message>
    <message numerus="yes">
        <source>Se omitieron %Ln entrada(s) con nombres no válidos (con «/» o un carácter nulo)</source>
        <translation>
            <numerusform>%Ln élément ignoré, car son nom n’est pas valide (il contient «&#xa0;/&#xa0;» ou un caractère nul)</numerusform>
            <numerusform>%Ln éléments ignorés, car leur nom n’est pas valide (il contient «&#xa0;/&#xa0;» ou un caractère nul)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 en %2: %3</source>
        <translation>%1 dans %2&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>RemoteChain</name>
    <message>
        <source>La conexión de origen ya está cerrada</source>
        <translation>La connexion source est déjà fermée</translation>
    </message>
    <message>
        <source>La conexión de destino ya está cerrada</source>
        <translation>La connexion de destination est déjà fermée</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta temporal %1</source>
        <translation>Impossible de créer le dossier temporaire %1</translation>
    </message>
    <message>
        <source>%1: nombre no válido</source>
        <translation>%1&#xa0;: nom non valide</translation>
    </message>
    <message>
        <source>No hay espacio suficiente en %1: hacen falta %2 y hay %3</source>
        <translation>Espace insuffisant sur %1&#xa0;: %2 nécessaires, %3 disponibles</translation>
    </message>
    <message>
        <source>%1: queda fuera de la carpeta de destino</source>
        <translation>%1&#xa0;: se trouve hors du dossier de destination</translation>
    </message>
    <message>
        <source>Cancelado</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>no hay un nombre libre</source>
        <translation>aucun nom disponible</translation>
    </message>
    <message>
        <source>Preparando la copia…</source>
        <translation>Préparation de la copie…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copiando %1 (%2 de %3)…</source>
        <translation>Copie de %1 (%2 sur %3)…</translation>
    </message>
    <message>
        <source>No se pudieron copiar:
%1</source>
        <translation>Impossible de copier&#xa0;:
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
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Nuevo nombre:</source>
        <translation>Nouveau nom&#xa0;:</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Le está quitando la extensión «%1». El sistema puede dejar de saber con qué programa abrirlo.</source>
        <translation>Vous retirez l’extension «&#xa0;%1&#xa0;». Le système risque de ne plus savoir avec quel programme l’ouvrir.</translation>
    </message>
    <message>
        <source>Le está agregando la extensión «%1», y el archivo no cambia de contenido por eso.</source>
        <translation>Vous ajoutez l’extension «&#xa0;%1&#xa0;»&#xa0;; le contenu du fichier n’en est pas modifié pour autant.</translation>
    </message>
    <message>
        <source>Está cambiando la extensión de «%1» a «%2». El contenido del archivo no cambia, y puede dejar de abrirse con el programa que le corresponde.</source>
        <translation>Vous changez l’extension «&#xa0;%1&#xa0;» en «&#xa0;%2&#xa0;». Le contenu du fichier ne change pas, et il risque de ne plus s’ouvrir avec le programme qui lui correspond.</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>La carpeta de búsqueda no existe: %1</source>
        <translation>Le dossier de recherche n’existe pas&#xa0;: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el nombre: %1</source>
        <translation>Expression régulière non valide dans le nom&#xa0;: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el contenido: %1</source>
        <translation>Expression régulière non valide dans le contenu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en los metadatos: %1</source>
        <translation>Expression régulière non valide dans les métadonnées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Lista de extensiones inválida: %1</source>
        <translation>Liste d’extensions non valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>El tamaño mínimo es mayor que el máximo.</source>
        <translation>La taille minimale est supérieure à la taille maximale.</translation>
    </message>
    <message>
        <source>La fecha inicial es posterior a la final.</source>
        <translation>La date de début est postérieure à la date de fin.</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Buscar archivos</source>
        <translation>Rechercher des fichiers</translation>
    </message>
    <message>
        <source>Criterios de búsqueda</source>
        <translation>Critères de recherche</translation>
    </message>
    <message>
        <source>Nombre (comodines):</source>
        <translation>Nom (jokers)&#xa0;:</translation>
    </message>
    <message>
        <source>Extensiones:</source>
        <translation>Extensions&#xa0;:</translation>
    </message>
    <message>
        <source>Contenido:</source>
        <translation>Contenu&#xa0;:</translation>
    </message>
    <message>
        <source>Metadatos:</source>
        <translation>Métadonnées&#xa0;:</translation>
    </message>
    <message>
        <source>Directorio:</source>
        <translation>Dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Tamaño:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <source>Modificado:</source>
        <translation>Modifié&#xa0;:</translation>
    </message>
    <message>
        <source>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</source>
        <translation>*.cpp;*.h  /  photo_?.jpg  /  *.{jpg,png}</translation>
    </message>
    <message>
        <source>Una o varias extensiones separadas por comas, con comodines si hace falta. Se suman al filtro del nombre.</source>
        <translation>Une ou plusieurs extensions séparées par des virgules, avec des jokers si nécessaire. Elles s’ajoutent au filtre sur le nom.</translation>
    </message>
    <message>
        <source>Texto dentro del archivo...</source>
        <translation>Texte contenu dans le fichier…</translation>
    </message>
    <message>
        <source>Autor, título, cámara, artista...</source>
        <translation>Auteur, titre, appareil photo, artiste…</translation>
    </message>
    <message>
        <source>Busca en lo que el archivo dice de sí mismo: autor y título de documentos y PDF, cámara y fecha de las fotos, artista y álbum de la música. No distingue mayúsculas.</source>
        <translation>Recherche dans ce que le fichier dit de lui-même&#xa0;: auteur et titre des documents et des PDF, appareil et date des photos, artiste et album de la musique. Ne tient pas compte de la casse.</translation>
    </message>
    <message>
        <source>sin límite</source>
        <translation>sans limite</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>octets</translation>
    </message>
    <message>
        <source>entre</source>
        <translation>entre</translation>
    </message>
    <message>
        <source>Buscar en subcarpetas</source>
        <translation>Rechercher dans les sous-dossiers</translation>
    </message>
    <message>
        <source>Incluir archivos ocultos</source>
        <translation>Inclure les fichiers cachés</translation>
    </message>
    <message>
        <source>Incluir carpetas</source>
        <translation>Inclure les dossiers</translation>
    </message>
    <message>
        <source>También muestra las carpetas cuyo nombre coincida. No se aplica al buscar por contenido, tamaño, extensión o metadatos.</source>
        <translation>Affiche aussi les dossiers dont le nom correspond. Ne s’applique pas à la recherche par contenu, taille, extension ou métadonnées.</translation>
    </message>
    <message>
        <source>Usar expresión regular (nombre, contenido y metadatos)</source>
        <translation>Utiliser des expressions régulières (nom, contenu et métadonnées)</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>…</source>
        <translation>…</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Ruta</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>El tamaño debe ser un número entero de bytes: %1</source>
        <translation>La taille doit être un nombre entier d’octets&#xa0;: %1</translation>
    </message>
    <message>
        <source>Buscando...</source>
        <translation>Recherche…</translation>
    </message>
    <message numerus="yes">
        <source>Buscando... %Ln encontrado(s)</source>
        <translation>
            <numerusform>Recherche… %Ln trouvé</numerusform>
            <numerusform>Recherche… %Ln trouvés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>La búsqueda falló tras %Ln resultado(s).</source>
        <translation>
            <numerusform>La recherche a échoué après %Ln résultat.</numerusform>
            <numerusform>La recherche a échoué après %Ln résultats.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Detenido: %Ln resultado(s).</source>
        <translation>
            <numerusform>Arrêtée&#xa0;: %Ln résultat.</numerusform>
            <numerusform>Arrêtée&#xa0;: %Ln résultats.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s) encontrado(s).</source>
        <translation>
            <numerusform>%Ln résultat trouvé.</numerusform>
            <numerusform>%Ln résultats trouvés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No se pudieron leer %Ln carpeta(s).</source>
        <translation>
            <numerusform>Impossible de lire %Ln dossier.</numerusform>
            <numerusform>Impossible de lire %Ln dossiers.</numerusform>
        </translation>
    </message>
    <message>
        <source>Seleccionar directorio</source>
        <translation>Choisir le dossier</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Abrir con</source>
        <translation>Ouvrir avec</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation>Copier le chemin</translation>
    </message>
    <message>
        <source>Copiar nombre</source>
        <translation>Copier le nom</translation>
    </message>
    <message>
        <source>Enviar a la papelera</source>
        <translation>Mettre à la corbeille</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Supprimer définitivement</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Renommer</translation>
    </message>
    <message numerus="yes">
        <source>Renombrar %Ln elementos…</source>
        <translation>
            <numerusform>Renommer %Ln élément…</numerusform>
            <numerusform>Renommer %Ln éléments…</numerusform>
        </translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>¿Enviar a la papelera «%1»?</source>
        <translation>Mettre «&#xa0;%1&#xa0;» à la corbeille&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>¿Enviar a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>Mettre %Ln élément à la corbeille&#xa0;?</numerusform>
            <numerusform>Mettre %Ln éléments à la corbeille&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Sí</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Ya existe «%1» en esa carpeta. Elija otro nombre.</source>
        <translation>«&#xa0;%1&#xa0;» existe déjà dans ce dossier. Choisissez un autre nom.</translation>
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
        <translation>n’existe pas</translation>
    </message>
    <message>
        <source>permiso denegado</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>ya existe</source>
        <translation>existe déjà</translation>
    </message>
    <message>
        <source>no hay espacio en el servidor</source>
        <translation>plus d’espace sur le serveur</translation>
    </message>
    <message>
        <source>la carpeta no está vacía</source>
        <translation>le dossier n’est pas vide</translation>
    </message>
    <message>
        <source>no es una carpeta</source>
        <translation>ce n’est pas un dossier</translation>
    </message>
    <message>
        <source>el servidor rechazó la operación</source>
        <translation>le serveur a refusé l’opération</translation>
    </message>
    <message>
        <source>No se pudo listar</source>
        <translation>Impossible de lister le contenu</translation>
    </message>
    <message>
        <source>No se puede escribir: %1</source>
        <translation>Écriture impossible&#xa0;: %1</translation>
    </message>
    <message>
        <source>No se pudo abrir</source>
        <translation>Ouverture impossible</translation>
    </message>
    <message>
        <source>Error al descargar</source>
        <translation>Erreur de téléchargement</translation>
    </message>
    <message>
        <source>No se puede leer: %1</source>
        <translation>Lecture impossible&#xa0;: %1</translation>
    </message>
    <message>
        <source>No se pudo reemplazar</source>
        <translation>Remplacement impossible</translation>
    </message>
    <message>
        <source>es una carpeta</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>No se pudo crear</source>
        <translation>Création impossible</translation>
    </message>
    <message>
        <source>Error al subir</source>
        <translation>Erreur d’envoi</translation>
    </message>
    <message>
        <source>No se pudo renombrar</source>
        <translation>Renommage impossible</translation>
    </message>
    <message>
        <source>No se pudo eliminar</source>
        <translation>Suppression impossible</translation>
    </message>
    <message>
        <source>Lo subido quedó en %1.</source>
        <translation>Les données envoyées ont été laissées dans %1.</translation>
    </message>
    <message>
        <source>El archivo anterior quedó en %1.</source>
        <translation>Le fichier précédent a été laissé dans %1.</translation>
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
        <translation>Gio = %1 octets (base 1024) · Go = %2 octets (base 1000)</translation>
    </message>
</context>
<context>
    <name>SshFileCommands</name>
    <message numerus="yes">
        <source>Copiado: %Ln elemento(s). Péguelo en un panel local para bajarlo.</source>
        <translation>
            <numerusform>Copié&#xa0;: %Ln élément. Collez-le dans un panneau local pour le télécharger.</numerusform>
            <numerusform>Copiés&#xa0;: %Ln éléments. Collez-les dans un panneau local pour les télécharger.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln elementos</source>
        <translation>
            <numerusform>%Ln élément</numerusform>
            <numerusform>%Ln éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>¿Eliminar %1 del servidor? Las carpetas se borran con todo su contenido. No hay papelera: no se puede deshacer.</source>
        <translation>Supprimer %1 du serveur&#xa0;? Les dossiers sont supprimés avec tout leur contenu. Il n’y a pas de corbeille&#xa0;: cette action est irréversible.</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Nuevo nombre:</source>
        <translation>Nouveau nom&#xa0;:</translation>
    </message>
    <message>
        <source>El nombre no puede tener «/».</source>
        <translation>Le nom ne peut pas contenir «&#xa0;/&#xa0;».</translation>
    </message>
</context>
<context>
    <name>SshOpenedFiles</name>
    <message>
        <source>El servidor dio un nombre que no se puede usar: «%1»</source>
        <translation>Le serveur a donné un nom inutilisable&#xa0;: «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>No se pudo preparar una carpeta privada para la copia de %1</source>
        <translation>Impossible de préparer un dossier privé pour la copie de %1</translation>
    </message>
    <message>
        <source>Bajando %1…</source>
        <translation>Téléchargement de %1…</translation>
    </message>
    <message>
        <source>Bajado: %1</source>
        <translation>Téléchargé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Se guardaron cambios en «%1». ¿Subirlos al servidor?</source>
        <translation>Des modifications de «&#xa0;%1&#xa0;» ont été enregistrées. Les envoyer au serveur&#xa0;?</translation>
    </message>
    <message>
        <source>Subiendo %1…</source>
        <translation>Envoi de %1…</translation>
    </message>
    <message>
        <source>Subido: %1</source>
        <translation>Envoyé&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SshPanel</name>
    <message>
        <source>Conectando a %1@%2%3…</source>
        <translation>Connexion à %1@%2%3…</translation>
    </message>
    <message>
        <source>Desconectado</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Conectado a %1@%2%3</source>
        <translation>Connecté à %1@%2%3</translation>
    </message>
    <message>
        <source>%1 — puede reconectar</source>
        <translation>%1 — vous pouvez vous reconnecter</translation>
    </message>
    <message>
        <source>Servidor SSH desconocido: %1</source>
        <translation>Serveur SSH inconnu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Es la primera vez que se conecta a %1, así que no se puede confirmar que sea el servidor correcto.</source>
        <translation>C’est la première connexion à %1&#xa0;: il est donc impossible de confirmer qu’il s’agit du bon serveur.</translation>
    </message>
    <message>
        <source>Huella de la clave %1:
%2

Compárela con la del servidor (allí: ssh-keygen -lf /etc/ssh/ssh_host_%3_key.pub). ¿Confiar en este servidor y recordar su clave?</source>
        <translation>Empreinte de la clé %1&#xa0;:
%2

Comparez-la à celle du serveur (sur le serveur&#xa0;: ssh-keygen -lf /etc/ssh/ssh_host_%3_key.pub). Faire confiance à ce serveur et mémoriser sa clé&#xa0;?</translation>
    </message>
    <message>
        <source>Frase de paso — %1</source>
        <translation>Phrase de passe — %1</translation>
    </message>
    <message>
        <source>La frase de paso no abre la clave %1. Escríbala de nuevo:</source>
        <translation>La phrase de passe n’ouvre pas la clé %1. Saisissez-la à nouveau&#xa0;:</translation>
    </message>
    <message>
        <source>La clave %1 está protegida. Escriba su frase de paso:</source>
        <translation>La clé %1 est protégée. Saisissez sa phrase de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Los servidores intermedios forman un círculo.</source>
        <translation>Les serveurs de rebond forment une boucle.</translation>
    </message>
    <message>
        <source>El servidor intermedio que se eligió para %1 ya no existe. Elija otro en Servidores SSH.</source>
        <translation>Le serveur de rebond choisi pour %1 n’existe plus. Choisissez-en un autre dans Serveurs SSH.</translation>
    </message>
    <message>
        <source>Demasiados servidores intermedios en cadena.</source>
        <translation>Trop de serveurs de rebond enchaînés.</translation>
    </message>
    <message>
        <source> vía %1</source>
        <translation> via %1</translation>
    </message>
    <message>
        <source>Reconectar</source>
        <translation>Se reconnecter</translation>
    </message>
    <message>
        <source>Desconectar</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Eventos de la conexión</source>
        <translation>Événements de la connexion</translation>
    </message>
    <message>
        <source>Carpeta de arriba</source>
        <translation>Dossier parent</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Subir archivos…</source>
        <translation>Envoyer des fichiers…</translation>
    </message>
    <message>
        <source>Descargar en…</source>
        <translation>Télécharger dans…</translation>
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
        <translation>Chemin sur le serveur</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Permisos</source>
        <translation>Permissions</translation>
    </message>
    <message>
        <source>Listando %1…</source>
        <translation>Lecture de %1…</translation>
    </message>
    <message>
        <source>SFTP: listado de %1 recibido</source>
        <translation>SFTP&#xa0;: contenu de %1 reçu</translation>
    </message>
    <message>
        <source>SFTP: %1</source>
        <translation>SFTP&#xa0;: %1</translation>
    </message>
    <message>
        <source>Enlace</source>
        <translation>Lien</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %Ln elemento(s)</source>
        <translation>
            <numerusform>%1 — %Ln élément</numerusform>
            <numerusform>%1 — %Ln éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>Carpeta personal (%1)</source>
        <translation>Dossier personnel (%1)</translation>
    </message>
    <message>
        <source>Raíz (/)</source>
        <translation>Racine (/)</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>El nombre no puede tener «/».</source>
        <translation>Le nom ne peut pas contenir «&#xa0;/&#xa0;».</translation>
    </message>
    <message>
        <source>Abrir carpeta</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Vista previa</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Copiar la ruta</source>
        <translation>Copier le chemin</translation>
    </message>
    <message>
        <source>Subir carpeta…</source>
        <translation>Envoyer un dossier…</translation>
    </message>
    <message>
        <source>Abrir la terminal aquí</source>
        <translation>Ouvrir le terminal ici</translation>
    </message>
    <message>
        <source>Local %1:%2 → %3:%4</source>
        <translation>Local %1:%2 → %3:%4</translation>
    </message>
    <message>
        <source>Remoto %1:%2 (servidor) → %3:%4</source>
        <translation>Distant %1:%2 (serveur) → %3:%4</translation>
    </message>
    <message>
        <source>Proxy SOCKS %1:%2</source>
        <translation>Proxy SOCKS %1:%2</translation>
    </message>
    <message numerus="yes">
        <source>abierto, %Ln conexión(es)</source>
        <translation>
            <numerusform>ouvert, %Ln connexion</numerusform>
            <numerusform>ouvert, %Ln connexions</numerusform>
        </translation>
    </message>
    <message>
        <source>no se pudo abrir</source>
        <translation>ouverture impossible</translation>
    </message>
    <message>
        <source>Estado de los túneles…</source>
        <translation>État des tunnels…</translation>
    </message>
    <message>
        <source>Túnel «%1»: %2</source>
        <translation>Tunnel «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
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
        <translation>État</translation>
    </message>
    <message>
        <source>Activas</source>
        <translation>Actives</translation>
    </message>
    <message>
        <source>En total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Rechazadas</source>
        <translation>Refusées</translation>
    </message>
    <message>
        <source>Enviado</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <source>Recibido</source>
        <translation>Reçu</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Abierto</source>
        <translation>Ouvert</translation>
    </message>
    <message>
        <source>Cerrado</source>
        <translation>Fermé</translation>
    </message>
    <message>
        <source>La consola terminó. Pulse Intro para abrir otra.</source>
        <translation>La console s’est fermée. Appuyez sur Entrée pour en ouvrir une autre.</translation>
    </message>
    <message>
        <source>%1. Pulse Intro para abrir otra consola.</source>
        <translation>%1. Appuyez sur Entrée pour ouvrir une autre console.</translation>
    </message>
    <message>
        <source>Descargar en</source>
        <translation>Télécharger dans</translation>
    </message>
    <message>
        <source>Subir archivos</source>
        <translation>Envoyer des fichiers</translation>
    </message>
    <message>
        <source>Subir carpeta</source>
        <translation>Envoyer un dossier</translation>
    </message>
</context>
<context>
    <name>SshServerDialog</name>
    <message>
        <source>Servidores SSH</source>
        <translation>Serveurs SSH</translation>
    </message>
    <message>
        <source>No se pudo descifrar la contraseña del proxy «%1». Escríbala de nuevo.</source>
        <translation>Impossible de déchiffrer le mot de passe du proxy de «&#xa0;%1&#xa0;». Saisissez-le à nouveau.</translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Duplicar</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Ej.: Mi VPS</source>
        <translation>Ex.&#xa0;: Mon VPS</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Ej.: servidor.example.com o 192.0.2.10</source>
        <translation>Ex.&#xa0;: serveur.example.com ou 192.0.2.10</translation>
    </message>
    <message>
        <source>Servidor:</source>
        <translation>Serveur&#xa0;:</translation>
    </message>
    <message>
        <source>Puerto:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <source>Ej.: root</source>
        <translation>Ex.&#xa0;: root</translation>
    </message>
    <message>
        <source>Usuario:</source>
        <translation>Utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>La carpeta que se muestra al entrar; ~ es la carpeta personal en el servidor.</source>
        <translation>Le dossier affiché après la connexion&#xa0;; ~ est le dossier personnel sur le serveur.</translation>
    </message>
    <message>
        <source>Carpeta inicial:</source>
        <translation>Dossier de départ&#xa0;:</translation>
    </message>
    <message>
        <source>Entrar primero a otro servidor guardado y llegar a éste a través de él (como ssh -J), por ejemplo cuando éste no se ve desde internet. La clave de éste se verifica igual que en una conexión directa.</source>
        <translation>Se connecter d’abord à un autre serveur enregistré et atteindre celui-ci à travers lui (comme ssh -J), par exemple quand celui-ci n’est pas visible depuis Internet. La clé de ce serveur est vérifiée comme pour une connexion directe.</translation>
    </message>
    <message>
        <source>Pasar por:</source>
        <translation>Passer par&#xa0;:</translation>
    </message>
    <message>
        <source>Abrir la terminal al conectar</source>
        <translation>Ouvrir le terminal à la connexion</translation>
    </message>
    <message>
        <source>Conexión</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Automática: agente SSH y claves de ~/.ssh</source>
        <translation>Automatique&#xa0;: agent SSH et clés de ~/.ssh</translation>
    </message>
    <message>
        <source>Clave elegida</source>
        <translation>Clé choisie</translation>
    </message>
    <message>
        <source>Contraseña</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Forma de entrar:</source>
        <translation>Méthode de connexion&#xa0;:</translation>
    </message>
    <message>
        <source>Ej.: ~/.ssh/mi_clave</source>
        <translation>Ex.&#xa0;: ~/.ssh/ma_cle</translation>
    </message>
    <message>
        <source>Elegir el archivo de la clave privada</source>
        <translation>Choisir le fichier de la clé privée</translation>
    </message>
    <message>
        <source>Archivo de clave:</source>
        <translation>Fichier de clé&#xa0;:</translation>
    </message>
    <message>
        <source>Frase de paso:</source>
        <translation>Phrase de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Contraseña:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Guardar la contraseña y la frase de paso, cifradas con la contraseña maestra</source>
        <translation>Enregistrer le mot de passe et la phrase de passe, chiffrés avec le mot de passe principal</translation>
    </message>
    <message>
        <source>Autenticación</source>
        <translation>Authentification</translation>
    </message>
    <message>
        <source>Túneles que viajan cifrados por la conexión SSH: locales (un puerto de esta computadora llega a un servicio del servidor), remotos (al revés) y dinámicos (un proxy SOCKS que sale a internet desde el servidor).</source>
        <translation>Tunnels chiffrés qui passent par la connexion SSH&#xa0;: locaux (un port de cet ordinateur mène à un service du serveur), distants (l’inverse) et dynamiques (un proxy SOCKS qui sort vers Internet depuis le serveur).</translation>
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
        <translation>Écoute sur</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Al conectar</source>
        <translation>À la connexion</translation>
    </message>
    <message>
        <source>Agregar túnel…</source>
        <translation>Ajouter un tunnel…</translation>
    </message>
    <message>
        <source>Editar…</source>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>Quitar túnel</source>
        <translation>Retirer le tunnel</translation>
    </message>
    <message>
        <source>Túneles</source>
        <translation>Tunnels</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Guardada (cifrada)</source>
        <translation>Enregistrée (chiffrée)</translation>
    </message>
    <message>
        <source>Si hace falta, se pide al conectar</source>
        <translation>Demandée à la connexion si nécessaire</translation>
    </message>
    <message>
        <source>Se prueban el agente SSH y las claves id_ed25519, id_ecdsa e id_rsa de ~/.ssh; si alguna está protegida, se pide su frase de paso. La contraseña es opcional, por si el servidor la acepta.</source>
        <translation>L’agent SSH et les clés id_ed25519, id_ecdsa et id_rsa de ~/.ssh sont essayés&#xa0;; si l’une d’elles est protégée, sa phrase de passe est demandée. Le mot de passe est facultatif, au cas où le serveur l’accepte.</translation>
    </message>
    <message>
        <source>La clave privada con la que entrar, de cualquier nombre. Si está protegida y la frase de paso no está guardada, se pide al conectar.</source>
        <translation>La clé privée avec laquelle se connecter, quel que soit son nom. Si elle est protégée et que la phrase de passe n’est pas enregistrée, celle-ci est demandée à la connexion.</translation>
    </message>
    <message>
        <source>Muchos servidores no aceptan contraseña (por ejemplo, root sólo con clave).</source>
        <translation>Beaucoup de serveurs n’acceptent pas les mots de passe (par exemple, root uniquement avec une clé).</translation>
    </message>
    <message>
        <source>Elegir la clave privada</source>
        <translation>Choisir la clé privée</translation>
    </message>
    <message>
        <source>(nada: conexión directa)</source>
        <translation>(aucun&#xa0;: connexion directe)</translation>
    </message>
    <message>
        <source>(un servidor que ya no existe)</source>
        <translation>(un serveur qui n’existe plus)</translation>
    </message>
    <message>
        <source>Remoto</source>
        <translation>Distant</translation>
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
        <translation>automatique</translation>
    </message>
    <message>
        <source>(lo que pida cada programa)</source>
        <translation>(ce que demande chaque programme)</translation>
    </message>
    <message>
        <source>Sí</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Hay cambios sin guardar en «%1».</source>
        <translation>«&#xa0;%1&#xa0;» contient des modifications non enregistrées.</translation>
    </message>
    <message>
        <source>Descartar</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Falta el servidor.</source>
        <translation>Le serveur est manquant.</translation>
    </message>
    <message>
        <source>Falta el usuario.</source>
        <translation>L’utilisateur est manquant.</translation>
    </message>
    <message>
        <source>No se encuentra el archivo de la clave: %1</source>
        <translation>Fichier de clé introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>Túnel %1: %2</source>
        <translation>Tunnel %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Dos túneles escuchan en el mismo puerto, %1.</source>
        <translation>Deux tunnels écoutent sur le même port, %1.</translation>
    </message>
    <message>
        <source>Servidor «%1» guardado.</source>
        <translation>Serveur «&#xa0;%1&#xa0;» enregistré.</translation>
    </message>
    <message>
        <source>%1 (copia)</source>
        <translation>%1 (copie)</translation>
    </message>
    <message>
        <source>¿Eliminar el servidor «%1»?</source>
        <translation>Supprimer le serveur «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>No se pudo descifrar la contraseña guardada. Escríbala de nuevo.</source>
        <translation>Impossible de déchiffrer le mot de passe enregistré. Saisissez-le à nouveau.</translation>
    </message>
    <message>
        <source>No se pudo descifrar la frase de paso guardada. Escríbala de nuevo.</source>
        <translation>Impossible de déchiffrer la phrase de passe enregistrée. Saisissez-la à nouveau.</translation>
    </message>
</context>
<context>
    <name>SshSession</name>
    <message>
        <source>Conexión cerrada</source>
        <translation>Connexion fermée</translation>
    </message>
    <message>
        <source>Error de conexión SSH</source>
        <translation>Erreur de connexion SSH</translation>
    </message>
    <message>
        <source>Se perdió la conexión: %1</source>
        <translation>La connexion a été perdue&#xa0;: %1</translation>
    </message>
    <message>
        <source>el servidor cerró el canal</source>
        <translation>le serveur a fermé le canal</translation>
    </message>
    <message>
        <source>Se perdió la conexión: el servidor no responde</source>
        <translation>La connexion a été perdue&#xa0;: le serveur ne répond pas</translation>
    </message>
    <message>
        <source>Abriendo el canal SFTP…</source>
        <translation>Ouverture du canal SFTP…</translation>
    </message>
    <message>
        <source>El servidor no ofrece SFTP: %1</source>
        <translation>Le serveur ne propose pas SFTP&#xa0;: %1</translation>
    </message>
    <message>
        <source>Canal SFTP abierto; carpeta personal: %1</source>
        <translation>Canal SFTP ouvert&#xa0;; dossier personnel&#xa0;: %1</translation>
    </message>
    <message>
        <source>Negociando la conexión SSH…</source>
        <translation>Négociation de la connexion SSH…</translation>
    </message>
    <message>
        <source>Falló la negociación SSH: %1</source>
        <translation>Échec de la négociation SSH&#xa0;: %1</translation>
    </message>
    <message>
        <source>Negociado con %1 (intercambio %2, cifrado %3)</source>
        <translation>Négocié avec %1 (échange de clés %2, chiffrement %3)</translation>
    </message>
    <message>
        <source>Clave del servidor: %1 %2</source>
        <translation>Clé du serveur&#xa0;: %1 %2</translation>
    </message>
    <message>
        <source>La clave del servidor es la conocida</source>
        <translation>La clé du serveur est celle déjà connue</translation>
    </message>
    <message>
        <source>Autenticándose como %1…</source>
        <translation>Authentification en tant que %1…</translation>
    </message>
    <message>
        <source>Acceso denegado: el servidor no aceptó ninguna clave ni la contraseña</source>
        <translation>Accès refusé&#xa0;: le serveur n’a accepté ni clé ni mot de passe</translation>
    </message>
    <message>
        <source>Buscando la dirección de %1…</source>
        <translation>Recherche de l’adresse de %1…</translation>
    </message>
    <message>
        <source>No se pudo resolver el servidor %1: %2</source>
        <translation>Impossible de résoudre le serveur %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Abriendo la conexión TCP con %1, puerto %2…</source>
        <translation>Ouverture de la connexion TCP vers %1, port %2…</translation>
    </message>
    <message>
        <source>Tiempo de espera agotado</source>
        <translation>Délai d’attente dépassé</translation>
    </message>
    <message>
        <source>Conexión TCP establecida con %1</source>
        <translation>Connexion TCP établie avec %1</translation>
    </message>
    <message>
        <source>No se pudo llegar a %1:%2 por el servidor intermedio: %3</source>
        <translation>Impossible d’atteindre %1:%2 par le serveur de rebond&#xa0;: %3</translation>
    </message>
    <message>
        <source>No se pudo conectar con %1:%2: %3</source>
        <translation>Impossible de se connecter à %1:%2&#xa0;: %3</translation>
    </message>
    <message>
        <source>El servidor no presentó una clave válida</source>
        <translation>Le serveur n’a pas présenté de clé valide</translation>
    </message>
    <message>
        <source>¡La clave del servidor %1 cambió! Puede ser un intento de suplantación (ataque de intermediario). No se conectó. Si el cambio es legítimo, borre la línea de ese servidor en %2.</source>
        <translation>La clé du serveur %1 a changé&#xa0;! Il peut s’agir d’une tentative d’usurpation (attaque de l’homme du milieu). La connexion n’a pas été établie. Si le changement est légitime, supprimez la ligne de ce serveur dans %2.</translation>
    </message>
    <message>
        <source>El servidor no pidió autenticación</source>
        <translation>Le serveur n’a demandé aucune authentification</translation>
    </message>
    <message>
        <source>El servidor acepta: %1</source>
        <translation>Le serveur accepte&#xa0;: %1</translation>
    </message>
    <message>
        <source>Probando las claves del agente SSH…</source>
        <translation>Essai des clés de l’agent SSH…</translation>
    </message>
    <message>
        <source>Autenticado con una clave del agente SSH</source>
        <translation>Authentifié avec une clé de l’agent SSH</translation>
    </message>
    <message>
        <source>Probando la clave %1…</source>
        <translation>Essai de la clé %1…</translation>
    </message>
    <message>
        <source>Autenticado con la clave %1</source>
        <translation>Authentifié avec la clé %1</translation>
    </message>
    <message>
        <source>El servidor no aceptó esa clave</source>
        <translation>Le serveur n’a pas accepté cette clé</translation>
    </message>
    <message>
        <source>La clave está protegida y ninguna frase de paso la abrió</source>
        <translation>La clé est protégée et aucune phrase de passe ne l’a ouverte</translation>
    </message>
    <message>
        <source>No hay contraseña para probar</source>
        <translation>Aucun mot de passe à essayer</translation>
    </message>
    <message>
        <source>Probando la contraseña…</source>
        <translation>Essai du mot de passe…</translation>
    </message>
    <message>
        <source>Autenticado con la contraseña</source>
        <translation>Authentifié avec le mot de passe</translation>
    </message>
    <message>
        <source>El servidor no aceptó la contraseña</source>
        <translation>Le serveur n’a pas accepté le mot de passe</translation>
    </message>
    <message>
        <source>Probando la contraseña por teclado interactivo…</source>
        <translation>Essai du mot de passe en mode clavier interactif…</translation>
    </message>
    <message>
        <source>Autenticado por teclado interactivo</source>
        <translation>Authentifié en mode clavier interactif</translation>
    </message>
    <message>
        <source>Conectando con %1@%2:%3…</source>
        <translation>Connexion à %1@%2:%3…</translation>
    </message>
    <message>
        <source>Conectado a %1@%2:%3</source>
        <translation>Connecté à %1@%2:%3</translation>
    </message>
    <message>
        <source>Servidor desconocido: se pide al usuario que confirme su clave</source>
        <translation>Serveur inconnu&#xa0;: l’utilisateur doit confirmer sa clé</translation>
    </message>
    <message>
        <source>La clave %1 está protegida: se pide la frase de paso</source>
        <translation>La clé %1 est protégée&#xa0;: demande de la phrase de passe</translation>
    </message>
    <message>
        <source>El usuario aceptó la clave del servidor</source>
        <translation>L’utilisateur a accepté la clé du serveur</translation>
    </message>
    <message>
        <source>Conexión cancelada: no se aceptó la clave del servidor</source>
        <translation>Connexion annulée&#xa0;: la clé du serveur n’a pas été acceptée</translation>
    </message>
    <message>
        <source>Se ingresó la frase de paso</source>
        <translation>La phrase de passe a été saisie</translation>
    </message>
    <message>
        <source>Conexión cancelada: falta la frase de paso de la clave</source>
        <translation>Connexion annulée&#xa0;: la phrase de passe de la clé manque</translation>
    </message>
    <message>
        <source>Un servidor no puede ser su propio intermedio</source>
        <translation>Un serveur ne peut pas être son propre serveur de rebond</translation>
    </message>
    <message>
        <source>No se pudo entrar al servidor intermedio %1: %2</source>
        <translation>Impossible de se connecter au serveur de rebond %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>(sin dirección)</source>
        <translation>(sans adresse)</translation>
    </message>
    <message>
        <source>no tiene un servidor configurado</source>
        <translation>aucun serveur n’est configuré</translation>
    </message>
    <message>
        <source>Se pasa por el servidor intermedio %1</source>
        <translation>Passage par le serveur de rebond %1</translation>
    </message>
    <message>
        <source>El servidor intermedio no abrió el camino: %1</source>
        <translation>Le serveur de rebond n’a pas ouvert le chemin&#xa0;: %1</translation>
    </message>
    <message>
        <source>El servidor no acepta la clave RSA %1 firmada con SHA-1 (ssh-rsa), la única firma RSA de este programa: use una clave Ed25519 o ECDSA, o permita ssh-rsa en ese servidor</source>
        <translation>Le serveur n’accepte pas la clé RSA %1 signée avec SHA-1 (ssh-rsa), la seule signature RSA que produit ce programme&#xa0;: utilisez une clé Ed25519 ou ECDSA, ou autorisez ssh-rsa sur ce serveur</translation>
    </message>
    <message>
        <source>Acceso denegado: el servidor no acepta claves RSA firmadas con SHA-1 (ssh-rsa), la única firma RSA de este programa. Use una clave Ed25519 o ECDSA, o permita ssh-rsa en ese servidor.</source>
        <translation>Accès refusé&#xa0;: le serveur n’accepte pas les clés RSA signées avec SHA-1 (ssh-rsa), la seule signature RSA que produit ce programme. Utilisez une clé Ed25519 ou ECDSA, ou autorisez ssh-rsa sur ce serveur.</translation>
    </message>
    <message>
        <source>«%1» del agente SSH</source>
        <translation>«&#xa0;%1&#xa0;» de l’agent SSH</translation>
    </message>
</context>
<context>
    <name>SshShell</name>
    <message>
        <source>El servidor no abrió un canal</source>
        <translation>Le serveur n’a pas ouvert de canal</translation>
    </message>
    <message>
        <source>El servidor no dio una terminal</source>
        <translation>Le serveur n’a pas fourni de terminal</translation>
    </message>
    <message>
        <source>El servidor no abrió la consola</source>
        <translation>Le serveur n’a pas ouvert la console</translation>
    </message>
</context>
<context>
    <name>SshTransfer</name>
    <message>
        <source>No se pudo crear la carpeta %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
</context>
<context>
    <name>SshTransferQueue</name>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Bajando a %1</source>
        <translation>Téléchargement vers %1</translation>
    </message>
    <message>
        <source>Subiendo a %1</source>
        <translation>Envoi vers %1</translation>
    </message>
    <message>
        <source>Ya existen en el destino:
%1</source>
        <translation>Ces éléments existent déjà à la destination&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Saltear esos</source>
        <translation>Les ignorer</translation>
    </message>
    <message>
        <source>Transferencia cancelada</source>
        <translation>Transfert annulé</translation>
    </message>
    <message>
        <source>Listo: %1</source>
        <translation>Terminé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Hubo errores:
%1</source>
        <translation>Des erreurs se sont produites&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Borrando…</source>
        <translation>Suppression…</translation>
    </message>
</context>
<context>
    <name>SshTunnel</name>
    <message>
        <source>El túnel SOCKS de %1:%2 es un proxy abierto: sin usuario ni lista de clientes, cualquiera que llegue a ese puerto sale por el servidor</source>
        <translation>Le tunnel SOCKS sur %1:%2 est un proxy ouvert&#xa0;: sans utilisateur ni liste de clients, quiconque atteint ce port sort par le serveur</translation>
    </message>
    <message>
        <source>dirección inválida</source>
        <translation>adresse non valide</translation>
    </message>
    <message>
        <source>No se pudo escuchar en %1:%2: %3</source>
        <translation>Impossible d’écouter sur %1:%2&#xa0;: %3</translation>
    </message>
    <message>
        <source>El servidor no aceptó escuchar en %1:%2: %3</source>
        <translation>Le serveur a refusé d’écouter sur %1:%2&#xa0;: %3</translation>
    </message>
    <message>
        <source>No se entiende la lista de direcciones permitidas: %1</source>
        <translation>La liste des adresses autorisées est incompréhensible&#xa0;: %1</translation>
    </message>
    <message>
        <source>El proxy tiene usuario pero no contraseña: escríbala de nuevo en Servidores SSH</source>
        <translation>Le proxy a un utilisateur mais pas de mot de passe&#xa0;: saisissez-le à nouveau dans Serveurs SSH</translation>
    </message>
    <message>
        <source>El túnel de %1:%2 no se abre: %3</source>
        <translation>Le tunnel sur %1:%2 ne s’ouvre pas&#xa0;: %3</translation>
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
        <translation>Local&#xa0;: un port de cet ordinateur mène à un service du serveur</translation>
    </message>
    <message>
        <source>Remoto: un puerto del servidor llega a un servicio de esta computadora</source>
        <translation>Distant&#xa0;: un port du serveur mène à un service de cet ordinateur</translation>
    </message>
    <message>
        <source>Dinámico: un proxy SOCKS que sale a internet desde el servidor</source>
        <translation>Dynamique&#xa0;: un proxy SOCKS qui sort vers Internet depuis le serveur</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Ej.: MariaDB del servidor</source>
        <translation>Ex.&#xa0;: MariaDB du serveur</translation>
    </message>
    <message>
        <source>Descripción:</source>
        <translation>Description&#xa0;:</translation>
    </message>
    <message>
        <source>127.0.0.1: sólo esta misma computadora (lo más seguro). 0.0.0.0: cualquiera que llegue a ella por la red.</source>
        <translation>127.0.0.1&#xa0;: uniquement cet ordinateur (le plus sûr). 0.0.0.0&#xa0;: quiconque l’atteint par le réseau.</translation>
    </message>
    <message>
        <source>el que esté libre</source>
        <translation>automatique</translation>
    </message>
    <message>
        <source>puerto</source>
        <translation>port</translation>
    </message>
    <message>
        <source>Abrirlo al conectar</source>
        <translation>L’ouvrir à la connexion</translation>
    </message>
    <message>
        <source>Más conexiones a la vez se rechazan.</source>
        <translation>Les connexions supplémentaires sont refusées.</translation>
    </message>
    <message>
        <source>Conexiones a la vez, como mucho:</source>
        <translation>Connexions simultanées, au maximum&#xa0;:</translation>
    </message>
    <message>
        <source>Ej.: 192.168.1.0/24, 10.0.0.7 — vacío: cualquiera</source>
        <translation>Ex.&#xa0;: 192.168.1.0/24, 10.0.0.7 — vide&#xa0;: tout le monde</translation>
    </message>
    <message>
        <source>Cuando el túnel escucha en la red, sólo estas direcciones o redes pueden usarlo. Esta misma computadora siempre puede.</source>
        <translation>Quand le tunnel écoute sur le réseau, seules ces adresses ou ces réseaux peuvent l’utiliser. Cet ordinateur le peut toujours.</translation>
    </message>
    <message>
        <source>Permitir sólo desde:</source>
        <translation>Autoriser uniquement depuis&#xa0;:</translation>
    </message>
    <message>
        <source>Vacío: sin usuario ni contraseña</source>
        <translation>Vide&#xa0;: sans utilisateur ni mot de passe</translation>
    </message>
    <message>
        <source>Usuario del proxy:</source>
        <translation>Utilisateur du proxy&#xa0;:</translation>
    </message>
    <message>
        <source>Generar</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>Una contraseña al azar, larga</source>
        <translation>Un mot de passe long et aléatoire</translation>
    </message>
    <message>
        <source>Mostrar</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Contraseña del proxy:</source>
        <translation>Mot de passe du proxy&#xa0;:</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Guardada (cifrada)</source>
        <translation>Enregistré (chiffré)</translation>
    </message>
    <message>
        <source>Por ejemplo, para la base de datos que el servidor sólo escucha en sí mismo: escuchar en 127.0.0.1 puerto 3306, destino 127.0.0.1 puerto 3306. Después, los programas de esta computadora usan localhost:3306.</source>
        <translation>Par exemple, pour la base de données que le serveur n’écoute que sur lui-même&#xa0;: écouter sur 127.0.0.1 port 3306, destination 127.0.0.1 port 3306. Les programmes de cet ordinateur utilisent ensuite localhost:3306.</translation>
    </message>
    <message>
        <source>Escuchar en esta computadora:</source>
        <translation>Écouter sur cet ordinateur&#xa0;:</translation>
    </message>
    <message>
        <source>Destino, visto desde el servidor:</source>
        <translation>Destination, vue depuis le serveur&#xa0;:</translation>
    </message>
    <message>
        <source>Por ejemplo, para mostrarle al servidor un programa que corre acá: el servidor escucha en 127.0.0.1 puerto 8080 y cada conexión llega a localhost:3000 de esta computadora.</source>
        <translation>Par exemple, pour montrer au serveur un programme qui tourne ici&#xa0;: le serveur écoute sur 127.0.0.1 port 8080 et chaque connexion arrive sur localhost:3000 de cet ordinateur.</translation>
    </message>
    <message>
        <source>Escuchar en el servidor:</source>
        <translation>Écouter sur le serveur&#xa0;:</translation>
    </message>
    <message>
        <source>Destino, visto desde esta computadora:</source>
        <translation>Destination, vue depuis cet ordinateur&#xa0;:</translation>
    </message>
    <message>
        <source>Configure el navegador u otro programa con el proxy SOCKS 5 de esta computadora (127.0.0.1 y el puerto de acá): sus conexiones salen a internet desde el servidor, cifradas hasta él.</source>
        <translation>Configurez le navigateur ou un autre programme avec le proxy SOCKS 5 de cet ordinateur (127.0.0.1 et le port indiqué ici)&#xa0;: ses connexions sortent vers Internet depuis le serveur, chiffrées jusqu’à celui-ci.</translation>
    </message>
    <message>
        <source>Proxy en esta computadora:</source>
        <translation>Proxy sur cet ordinateur&#xa0;:</translation>
    </message>
    <message>
        <source>Atención: si el servidor lo permite (GatewayPorts), el puerto queda abierto a su red o a internet, y cualquiera llega por él a %1:%2 de esta computadora.</source>
        <translation>Attention&#xa0;: si le serveur l’autorise (GatewayPorts), le port est ouvert sur son réseau ou sur Internet, et n’importe qui peut atteindre par lui %1:%2 de cet ordinateur.</translation>
    </message>
    <message>
        <source>El proxy escucha en la red: la contraseña del proxy viaja sin cifrar dentro de su red local.</source>
        <translation>Le proxy écoute sur le réseau&#xa0;: son mot de passe circule sans chiffrement sur votre réseau local.</translation>
    </message>
    <message>
        <source>Atención: el proxy escucha en la red sin contraseña; sólo lo limita la lista de direcciones.</source>
        <translation>Attention&#xa0;: le proxy écoute sur le réseau sans mot de passe&#xa0;; seule la liste d’adresses le limite.</translation>
    </message>
    <message>
        <source>Peligro: un proxy abierto a la red y sin contraseña deja que cualquiera navegue como si fuera el servidor. Póngale usuario y contraseña, limite quién puede, o escuche en 127.0.0.1.</source>
        <translation>Danger&#xa0;: un proxy ouvert sur le réseau et sans mot de passe permet à n’importe qui de naviguer comme s’il était le serveur. Donnez-lui un utilisateur et un mot de passe, limitez qui peut l’utiliser, ou écoutez sur 127.0.0.1.</translation>
    </message>
    <message>
        <source>Atención: escucha en la red y cualquiera que llegue a esta computadora puede usar el túnel para entrar a %1:%2 del servidor. Limite quién puede, o escuche en 127.0.0.1.</source>
        <translation>Attention&#xa0;: il écoute sur le réseau et quiconque atteint cet ordinateur peut utiliser le tunnel pour accéder à %1:%2 sur le serveur. Limitez qui peut l’utiliser, ou écoutez sur 127.0.0.1.</translation>
    </message>
    <message>
        <source>Falta el destino.</source>
        <translation>La destination est manquante.</translation>
    </message>
    <message>
        <source>Falta el puerto de destino.</source>
        <translation>Le port de destination est manquant.</translation>
    </message>
    <message>
        <source>Un túnel local necesita un puerto fijo en esta computadora, para que los programas sepan dónde está.</source>
        <translation>Un tunnel local a besoin d’un port fixe sur cet ordinateur, pour que les programmes sachent où le trouver.</translation>
    </message>
    <message>
        <source>No se entiende la lista de direcciones permitidas: %1</source>
        <translation>La liste des adresses autorisées est incompréhensible&#xa0;: %1</translation>
    </message>
    <message>
        <source>El proxy tiene usuario pero no contraseña.</source>
        <translation>Le proxy a un utilisateur mais pas de mot de passe.</translation>
    </message>
    <message>
        <source>Tiene que admitir al menos una conexión.</source>
        <translation>Il doit admettre au moins une connexion.</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Copiar</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V</source>
        <translation>Ctrl+Shift+V</translation>
    </message>
    <message>
        <source>Seleccionar todo</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Borrar el historial</source>
        <translation>Effacer l’historique</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>No se sabe de dónde vino «%1»: no tiene su registro en la papelera.</source>
        <translation>L’origine de «&#xa0;%1&#xa0;» est inconnue&#xa0;: il n’a pas d’enregistrement dans la corbeille.</translation>
    </message>
    <message>
        <source>No se restauró «%1»: en su lugar original ya hay algo con ese nombre (%2).</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas été restauré&#xa0;: un élément du même nom se trouve déjà à son emplacement d’origine (%2).</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta %1 para restaurar «%2».</source>
        <translation>Impossible de créer le dossier %1 pour restaurer «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>No se restauró «%1»: ya hay algo con ese nombre (%2).</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas été restauré&#xa0;: un élément du même nom existe déjà (%2).</translation>
    </message>
    <message>
        <source>No se pudo restaurar «%1».</source>
        <translation>Impossible de restaurer «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>TrashDialog</name>
    <message>
        <source>Papelera</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Carpeta original</source>
        <translation>Dossier d’origine</translation>
    </message>
    <message>
        <source>Fecha de borrado</source>
        <translation>Date de suppression</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Restaurar</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Mostrar en su carpeta</source>
        <translation>Afficher dans son dossier</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Supprimer définitivement</translation>
    </message>
    <message>
        <source>Vaciar papelera</source>
        <translation>Vider la corbeille</translation>
    </message>
    <message>
        <source>Leyendo la papelera…</source>
        <translation>Lecture de la corbeille…</translation>
    </message>
    <message>
        <source>(desconocida)</source>
        <translation>(inconnu)</translation>
    </message>
    <message>
        <source>Carpeta</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>La papelera está vacía.</source>
        <translation>La corbeille est vide.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln elemento(s) en la papelera</source>
        <translation>
            <numerusform>%Ln élément dans la corbeille</numerusform>
            <numerusform>%Ln éléments dans la corbeille</numerusform>
        </translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente «%1»?</source>
        <translation>Supprimer définitivement «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>¿Eliminar definitivamente %Ln elemento(s)?</source>
        <translation>
            <numerusform>Supprimer définitivement %Ln élément&#xa0;?</numerusform>
            <numerusform>Supprimer définitivement %Ln éléments&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Esta acción no se puede deshacer.</source>
        <translation>Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message numerus="yes">
        <source>¿Vaciar la papelera? Se eliminarán definitivamente %Ln elemento(s).</source>
        <translation>
            <numerusform>Vider la corbeille&#xa0;? %Ln élément sera supprimé définitivement.</numerusform>
            <numerusform>Vider la corbeille&#xa0;? %Ln éléments seront supprimés définitivement.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln elemento(s)</source>
        <translation>
            <numerusform>%Ln élément</numerusform>
            <numerusform>%Ln éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>La aplicación donde soltó %1 no lo aceptó: no es un tipo de archivo compatible con ella.</source>
        <translation>L’application sur laquelle vous avez déposé %1 ne l’a pas accepté&#xa0;: ce type de fichier n’est pas pris en charge par cette application.</translation>
    </message>
    <message>
        <source>«%1» no está en la papelera.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas dans la corbeille.</translation>
    </message>
    <message>
        <source>No se pudo enviar «%1» a la papelera; no se reemplazó.</source>
        <translation>Impossible de mettre «&#xa0;%1&#xa0;» à la corbeille&#xa0;; il n’a pas été remplacé.</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Ya existe «%1» en esta carpeta.</source>
        <translation>«&#xa0;%1&#xa0;» existe déjà dans ce dossier.</translation>
    </message>
    <message>
        <source>«Reemplazar» envía lo que hay ahí a la papelera.</source>
        <translation>«&#xa0;Remplacer&#xa0;» met ce qui s’y trouve à la corbeille.</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Mantener ambos</source>
        <translation>Conserver les deux</translation>
    </message>
    <message>
        <source>Renombrar…</source>
        <translation>Renommer…</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Nombre nuevo para «%1»:</source>
        <translation>Nouveau nom pour «&#xa0;%1&#xa0;»&#xa0;:</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>Le nom «&#xa0;%1&#xa0;» n’est pas valide.</translation>
    </message>
</context>
<context>
    <name>UndoManager</name>
    <message>
        <source>Crear directorio</source>
        <translation>Création d’un dossier</translation>
    </message>
    <message>
        <source>Crear archivo</source>
        <translation>Création d’un fichier</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Renommage</translation>
    </message>
    <message numerus="yes">
        <source>Renombrar %Ln archivo(s)</source>
        <translation>
            <numerusform>Renommage de %Ln fichier</numerusform>
            <numerusform>Renommage de %Ln fichiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Eliminar %Ln archivo(s)</source>
        <translation>
            <numerusform>Suppression de %Ln fichier</numerusform>
            <numerusform>Suppression de %Ln fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>Extraer</source>
        <translation>Extraction</translation>
    </message>
    <message numerus="yes">
        <source>Copiar %Ln archivo(s)</source>
        <translation>
            <numerusform>Copie de %Ln fichier</numerusform>
            <numerusform>Copie de %Ln fichiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Mover %Ln archivo(s)</source>
        <translation>
            <numerusform>Déplacement de %Ln fichier</numerusform>
            <numerusform>Déplacement de %Ln fichiers</numerusform>
        </translation>
    </message>
</context>
</TS>
