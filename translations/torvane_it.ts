<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>DropPicture</name>
    <message>
        <source>Map texture editor for the
football game&apos;s league slots</source>
        <translation>Editor delle texture delle mappe
per gli slot del gioco di calcio</translation>
    </message>
    <message>
        <source>20 slots  •  11 maps</source>
        <translation>20 slot  •  11 mappe</translation>
    </message>
    <message>
        <source>Drop → pick maps → save</source>
        <translation>Rilascia → scegli le mappe → salva</translation>
    </message>
    <message>
        <source>Drag the game
executable here</source>
        <translation>Trascina qui
l&apos;eseguibile</translation>
    </message>
    <message>
        <source>drop one file</source>
        <translation>rilascia un solo file</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra la guida alle opzioni della riga di comando.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Mostra la guida, comprese le opzioni specifiche di Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra le informazioni sulla versione.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Utilizzo: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opzioni]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argomenti:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opzione sconosciuta «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opzioni sconosciute: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Valore mancante dopo «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valore inatteso dopo «%1».</translation>
    </message>
</context>
<context>
    <name>StoredButtons</name>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Original Settings </source>
        <translation>Valori originali </translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>Lokalizacja...</source>
        <extracomment>Shown in the path box until a game executable is loaded (&quot;Location...&quot;).</extracomment>
        <translation>Percorso...</translation>
    </message>
</context>
<context>
    <name>blockfile::reason</name>
    <message>
        <source>no such file</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>una parte del percorso non è una cartella</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permesso negato</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>il file è di sola lettura</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>il disco è di sola lettura</translation>
    </message>
    <message>
        <source>too many symbolic links</source>
        <translation>troppi collegamenti simbolici</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>il nome è troppo lungo</translation>
    </message>
    <message>
        <source>not a valid file name</source>
        <translation>nome di file non valido</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>è una cartella, non un file</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>the file is too short to hold the table</source>
        <translation>il file è troppo corto per contenere la tabella</translation>
    </message>
    <message>
        <source>the file is in use by another program</source>
        <translation>il file è in uso da parte di un altro programma</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>troppi file aperti</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translation>impossibile leggere o scrivere sul disco</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>impossibile scrivere il file</translation>
    </message>
    <message>
        <source>the network path was not found</source>
        <translation>percorso di rete non trovato</translation>
    </message>
    <message>
        <source>the drive is not ready</source>
        <translation>l&apos;unità non è pronta</translation>
    </message>
    <message>
        <source>no executable has been loaded</source>
        <translation>non è stato caricato alcun eseguibile</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>non è stato indicato alcun nome di file</translation>
    </message>
    <message>
        <source>another file has taken its place</source>
        <translation>un altro file ha preso il suo posto</translation>
    </message>
    <message>
        <source>it now holds the table of another version of the game</source>
        <translation>ora contiene la tabella di un&apos;altra versione del gioco</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>è un dispositivo, non un file</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>è un socket, non un file</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>è una pipe, non un file</translation>
    </message>
    <message>
        <source>the file is protected against changes</source>
        <translation>il file è protetto contro le modifiche</translation>
    </message>
    <message>
        <source>another program keeps the file locked</source>
        <translation>il file è bloccato da un altro programma</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>memoria insufficiente</translation>
    </message>
    <message>
        <source>the network connection failed</source>
        <translation>la connessione di rete non è riuscita</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>errore di sistema %1</translation>
    </message>
    <message>
        <source>not a Windows executable</source>
        <translation>non è un eseguibile di Windows</translation>
    </message>
    <message>
        <source>the Windows executable&apos;s header is cut short</source>
        <translation>l&apos;intestazione dell&apos;eseguibile di Windows è troncata</translation>
    </message>
    <message>
        <source>the table&apos;s place lies outside the program&apos;s sections</source>
        <translation>la posizione della tabella è fuori dalle sezioni del programma</translation>
    </message>
    <message>
        <source>it is a library (DLL), not a program</source>
        <translation>è una libreria (DLL), non un programma</translation>
    </message>
    <message>
        <source>the Windows executable is not marked as a program that can run</source>
        <translation>l&apos;eseguibile di Windows non è contrassegnato come un programma avviabile</translation>
    </message>
    <message>
        <source>the Windows executable&apos;s optional header is not valid</source>
        <translation>l&apos;intestazione opzionale dell&apos;eseguibile di Windows non è valida</translation>
    </message>
    <message>
        <source>the Windows executable is cut short</source>
        <translation>l&apos;eseguibile di Windows è troncato</translation>
    </message>
    <message>
        <source>the table&apos;s place lies in a section the program discards</source>
        <translation>la posizione della tabella si trova in una sezione che il programma scarta</translation>
    </message>
</context>
<context>
    <name>frmCredits</name>
    <message>
        <source>Credits</source>
        <translation>Riconoscimenti</translation>
    </message>
    <message>
        <source>Thanks to testers and artists</source>
        <translation>Grazie ai tester e agli artisti</translation>
    </message>
    <message>
        <source>Made by the Torvane team</source>
        <translation>Realizzato dal team di Torvane</translation>
    </message>
    <message>
        <source>Torvane version %1</source>
        <translation>Torvane versione %1</translation>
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
        <translation>Apri eseguibile...</translation>
    </message>
    <message>
        <source>Load New Exe?</source>
        <translation>Carica un altro eseguibile</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Riconoscimenti</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>Slot</translation>
    </message>
    <message>
        <source>MAP TEXTURE</source>
        <translation>TEXTURE MAPPE</translation>
    </message>
    <message>
        <source>Executable</source>
        <translation>Eseguibile</translation>
    </message>
    <message>
        <source>Drop the game executable here</source>
        <translation>Rilascia qui l&apos;eseguibile del gioco</translation>
    </message>
    <message>
        <source>Map preview: %1</source>
        <translation>Anteprima della mappa: %1</translation>
    </message>
    <message>
        <source>No executable is loaded, so there is nothing to save.
Drag the game executable onto the Torvane window, or choose Menu, Open Exe..., to load it.</source>
        <translation>Nessun eseguibile caricato, quindi non c&apos;è nulla da salvare.
Trascina l&apos;eseguibile del gioco sulla finestra di Torvane, oppure scegli Menu, Apri eseguibile..., per caricarlo.</translation>
    </message>
    <message>
        <source>%1

This file has changed on disk since it was loaded. Overwrite its map texture table anyway?</source>
        <translation>%1

Questo file è stato modificato sul disco dopo il caricamento. Sovrascrivere comunque la sua tabella delle texture delle mappe?</translation>
    </message>
    <message>
        <source>Could not save %1:
%2</source>
        <translation>Impossibile salvare %1:
%2</translation>
    </message>
    <message>
        <source>Save Successfully</source>
        <translation>Salvataggio riuscito</translation>
    </message>
    <message>
        <source>Emphasize 1 File </source>
        <translation>Rilascia un solo file </translation>
    </message>
    <message>
        <source>CHOOSE THE CORRECT VERSION</source>
        <translation>SCEGLI LA VERSIONE CORRETTA</translation>
    </message>
    <message>
        <source>Open Exe</source>
        <translation>Apri eseguibile</translation>
    </message>
    <message>
        <source>Game executable (*.exe)</source>
        <translation>Eseguibile del gioco (*.exe)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Could not open %1:
%2</source>
        <translation>Impossibile aprire %1:
%2</translation>
    </message>
    <message>
        <source>Edit Structure  - %1</source>
        <translation>Modifica  - %1</translation>
    </message>
    <message>
        <source>The map picture %1 is missing or cannot be read.</source>
        <translation>L&apos;immagine della mappa %1 manca o non è leggibile.</translation>
    </message>
    <message>
        <source>Game version: %1</source>
        <translation>Versione del gioco: %1</translation>
    </message>
    <message>
        <source>Torvane found the table of version %1 in this file. It is chosen for you in the version window: press Accept to open the file as that version.</source>
        <translation>Torvane ha trovato in questo file la tabella della versione %1. Questa versione è già selezionata nella finestra delle versioni: fai clic su Accetta per aprire il file con questa versione.</translation>
    </message>
    <message>
        <source>This file holds a table Torvane can edit where each of these versions keeps it: %1. Choose the right version in the version window and press Accept.</source>
        <translation>Questo file contiene una tabella che Torvane può modificare nella posizione in cui la conserva ciascuna di queste versioni: %1. Scegli la versione giusta nella finestra delle versioni e fai clic su Accetta.</translation>
    </message>
    <message>
        <source>Torvane does not know where version %1 keeps its map texture table, so it cannot open files of that version.</source>
        <translation>Torvane non sa dove la versione %1 conserva la tabella delle texture delle mappe, quindi non può aprire file di quella versione.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>There is no map texture table Torvane can edit where version %1 keeps it in this file.</source>
        <translation>Nel punto in cui la versione %1 tiene la tabella delle texture delle mappe, questo file non contiene nessuna tabella che Torvane possa modificare.</translation>
    </message>
</context>
<context>
    <name>frmVersion</name>
    <message>
        <source>Change Version Exe...</source>
        <translation>Cambia la versione dell&apos;eseguibile...</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edits the map-texture table of the game&apos;s executable.</source>
        <translation>Modifica la tabella delle texture delle mappe nell&apos;eseguibile del gioco.</translation>
    </message>
    <message>
        <source>The game executable to open.</source>
        <translation>L&apos;eseguibile del gioco da aprire.</translation>
    </message>
    <message>
        <source>file</source>
        <comment>the argument&apos;s name in the --help text</comment>
        <translation>file</translation>
    </message>
</context>
</TS>
