<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>DropPicture</name>
    <message>
        <source>Map texture editor for the
football game&apos;s league slots</source>
        <translation>Éditeur de textures de carte
pour les emplacements du jeu</translation>
    </message>
    <message>
        <source>20 slots  •  11 maps</source>
        <translation>20 emplacements  •  11 cartes</translation>
    </message>
    <message>
        <source>Drop → pick maps → save</source>
        <translation>Déposer → choisir les cartes → enregistrer</translation>
    </message>
    <message>
        <source>Drag the game
executable here</source>
        <translation>Glissez ici
l&apos;exécutable</translation>
    </message>
    <message>
        <source>drop one file</source>
        <translation>déposez un seul fichier</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Afficher l&apos;aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Afficher l&apos;aide, options propres à Qt comprises.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Afficher les informations de version.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Utilisation&#xa0;: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Arguments&#xa0;:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Options inconnues&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Valeur manquante après «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valeur inattendue après «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>StoredButtons</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Original Settings </source>
        <translation>Valeurs d&apos;origine </translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>Lokalizacja...</source>
        <extracomment>Shown in the path box until a game executable is loaded (&quot;Location...&quot;).</extracomment>
        <translation>Chemin...</translation>
    </message>
</context>
<context>
    <name>blockfile::reason</name>
    <message>
        <source>no such file</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>une partie du chemin n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>accès refusé</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <source>too many symbolic links</source>
        <translation>trop de liens symboliques</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>le nom est trop long</translation>
    </message>
    <message>
        <source>not a valid file name</source>
        <translation>nom de fichier non valide</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file is too short to hold the table</source>
        <translation>le fichier est trop court pour contenir la table</translation>
    </message>
    <message>
        <source>the file is in use by another program</source>
        <translation>le fichier est utilisé par un autre programme</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>trop de fichiers sont ouverts</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translation>le disque n&apos;a pas pu être lu ou écrit</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>le fichier n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>the network path was not found</source>
        <translation>chemin réseau introuvable</translation>
    </message>
    <message>
        <source>the drive is not ready</source>
        <translation>le lecteur n&apos;est pas prêt</translation>
    </message>
    <message>
        <source>no executable has been loaded</source>
        <translation>aucun exécutable n&apos;est chargé</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>aucun nom de fichier n&apos;a été indiqué</translation>
    </message>
    <message>
        <source>another file has taken its place</source>
        <translation>un autre fichier a pris sa place</translation>
    </message>
    <message>
        <source>it now holds the table of another version of the game</source>
        <translation>il contient maintenant la table d&apos;une autre version du jeu</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>c&apos;est un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>c&apos;est un socket, pas un fichier</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>c&apos;est un tube, pas un fichier</translation>
    </message>
    <message>
        <source>the file is protected against changes</source>
        <translation>le fichier est protégé contre les modifications</translation>
    </message>
    <message>
        <source>another program keeps the file locked</source>
        <translation>le fichier est verrouillé par un autre programme</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>the network connection failed</source>
        <translation>la connexion réseau a échoué</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>erreur système %1</translation>
    </message>
    <message>
        <source>not a Windows executable</source>
        <translation>ce n&apos;est pas un exécutable Windows</translation>
    </message>
    <message>
        <source>the Windows executable&apos;s header is cut short</source>
        <translation>l&apos;en-tête de l&apos;exécutable Windows est tronqué</translation>
    </message>
    <message>
        <source>the table&apos;s place lies outside the program&apos;s sections</source>
        <translation>la position de la table se trouve hors des sections du programme</translation>
    </message>
    <message>
        <source>it is a library (DLL), not a program</source>
        <translation>c&apos;est une bibliothèque (DLL), pas un programme</translation>
    </message>
    <message>
        <source>the Windows executable is not marked as a program that can run</source>
        <translation>l&apos;exécutable Windows n&apos;est pas marqué comme un programme exécutable</translation>
    </message>
    <message>
        <source>the Windows executable&apos;s optional header is not valid</source>
        <translation>l&apos;en-tête optionnel de l&apos;exécutable Windows n&apos;est pas valide</translation>
    </message>
    <message>
        <source>the Windows executable is cut short</source>
        <translation>l&apos;exécutable Windows est tronqué</translation>
    </message>
    <message>
        <source>the table&apos;s place lies in a section the program discards</source>
        <translation>la position de la table se trouve dans une section que le programme abandonne</translation>
    </message>
</context>
<context>
    <name>frmCredits</name>
    <message>
        <source>Credits</source>
        <translation>Crédits</translation>
    </message>
    <message>
        <source>Thanks to testers and artists</source>
        <translation>Merci aux testeurs et aux artistes</translation>
    </message>
    <message>
        <source>Made by the Torvane team</source>
        <translation>Réalisé par l&apos;équipe Torvane</translation>
    </message>
    <message>
        <source>Torvane version %1</source>
        <translation>Torvane version %1</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Open Exe...</source>
        <translation>Ouvrir l&apos;exécutable...</translation>
    </message>
    <message>
        <source>Load New Exe?</source>
        <translation>Charger un autre exécutable</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Crédits</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>Emplacements</translation>
    </message>
    <message>
        <source>MAP TEXTURE</source>
        <translation>TEXTURE DE CARTE</translation>
    </message>
    <message>
        <source>Executable</source>
        <translation>Exécutable</translation>
    </message>
    <message>
        <source>Drop the game executable here</source>
        <translation>Déposez ici l&apos;exécutable du jeu</translation>
    </message>
    <message>
        <source>Map preview: %1</source>
        <translation>Aperçu de la carte&#xa0;: %1</translation>
    </message>
    <message>
        <source>No executable is loaded, so there is nothing to save.
Drag the game executable onto the Torvane window, or choose Menu, Open Exe..., to load it.</source>
        <translation>Aucun exécutable n&apos;est chargé, il n&apos;y a donc rien à enregistrer.
Faites glisser l&apos;exécutable du jeu sur la fenêtre de Torvane, ou choisissez Menu, Ouvrir l&apos;exécutable..., pour le charger.</translation>
    </message>
    <message>
        <source>%1

This file has changed on disk since it was loaded. Overwrite its map texture table anyway?</source>
        <translation>%1

Ce fichier a été modifié sur le disque depuis son chargement. Écraser quand même sa table des textures de carte&#xa0;?</translation>
    </message>
    <message>
        <source>Could not save %1:
%2</source>
        <translation>Impossible d&apos;enregistrer %1&#xa0;:
%2</translation>
    </message>
    <message>
        <source>Save Successfully</source>
        <translation>Enregistrement réussi</translation>
    </message>
    <message>
        <source>Emphasize 1 File </source>
        <translation>Déposez un seul fichier </translation>
    </message>
    <message>
        <source>CHOOSE THE CORRECT VERSION</source>
        <translation>CHOISISSEZ LA BONNE VERSION</translation>
    </message>
    <message>
        <source>Open Exe</source>
        <translation>Ouvrir l&apos;exécutable</translation>
    </message>
    <message>
        <source>Game executable (*.exe)</source>
        <translation>Exécutable du jeu (*.exe)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Could not open %1:
%2</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;:
%2</translation>
    </message>
    <message>
        <source>Edit Structure  - %1</source>
        <translation>Modification  - %1</translation>
    </message>
    <message>
        <source>The map picture %1 is missing or cannot be read.</source>
        <translation>L&apos;image de la carte %1 est manquante ou illisible.</translation>
    </message>
    <message>
        <source>Game version: %1</source>
        <translation>Version du jeu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Torvane found the table of version %1 in this file. It is chosen for you in the version window: press Accept to open the file as that version.</source>
        <translation>Torvane a trouvé dans ce fichier la table de la version %1. Cette version est déjà choisie dans la fenêtre des versions&#xa0;: cliquez sur Accepter pour ouvrir le fichier dans cette version.</translation>
    </message>
    <message>
        <source>This file holds a table Torvane can edit where each of these versions keeps it: %1. Choose the right version in the version window and press Accept.</source>
        <translation>Ce fichier contient une table que Torvane peut modifier à la position où chacune de ces versions la garde&#xa0;: %1. Choisissez la bonne version dans la fenêtre des versions et cliquez sur Accepter.</translation>
    </message>
    <message>
        <source>Torvane does not know where version %1 keeps its map texture table, so it cannot open files of that version.</source>
        <translation>Torvane ne sait pas où la version %1 garde sa table des textures de carte et ne peut donc pas ouvrir les fichiers de cette version.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>There is no map texture table Torvane can edit where version %1 keeps it in this file.</source>
        <translation>À la position où la version %1 garde la table des textures de carte, ce fichier ne contient aucune table que Torvane puisse modifier.</translation>
    </message>
</context>
<context>
    <name>frmVersion</name>
    <message>
        <source>Change Version Exe...</source>
        <translation>Changer la version de l&apos;exécutable...</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edits the map-texture table of the game&apos;s executable.</source>
        <translation>Modifie la table des textures de carte de l&apos;exécutable du jeu.</translation>
    </message>
    <message>
        <source>The game executable to open.</source>
        <translation>L&apos;exécutable du jeu à ouvrir.</translation>
    </message>
    <message>
        <source>file</source>
        <comment>the argument&apos;s name in the --help text</comment>
        <translation>fichier</translation>
    </message>
</context>
</TS>
