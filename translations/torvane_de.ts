<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DropPicture</name>
    <message>
        <source>Map texture editor for the
football game&apos;s league slots</source>
        <translation>Kartentextur-Editor für die
Liga-Slots des Fußballspiels</translation>
    </message>
    <message>
        <source>20 slots  •  11 maps</source>
        <translation>20 Slots  •  11 Karten</translation>
    </message>
    <message>
        <source>Drop → pick maps → save</source>
        <translation>Ablegen → Karten wählen → speichern</translation>
    </message>
    <message>
        <source>Drag the game
executable here</source>
        <translation>Die EXE-Datei
hierher ziehen</translation>
    </message>
    <message>
        <source>drop one file</source>
        <translation>nur eine Datei ablegen</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt die Hilfe zu den Befehlszeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt die Hilfe einschließlich der Qt-eigenen Optionen an.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt die Versionsinformationen an.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[Optionen]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumente:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Fehlender Wert nach „%1“.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Unerwarteter Wert nach „%1“.</translation>
    </message>
</context>
<context>
    <name>StoredButtons</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Original Settings </source>
        <translation>Originalwerte </translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Übernehmen</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>Lokalizacja...</source>
        <extracomment>Shown in the path box until a game executable is loaded (&quot;Location...&quot;).</extracomment>
        <translation>Speicherort...</translation>
    </message>
</context>
<context>
    <name>blockfile::reason</name>
    <message>
        <source>no such file</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>ein Teil des Pfades ist kein Ordner</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>too many symbolic links</source>
        <translation>zu viele symbolische Verknüpfungen</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>der Name ist zu lang</translation>
    </message>
    <message>
        <source>not a valid file name</source>
        <translation>kein gültiger Dateiname</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>das ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>das ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>the file is too short to hold the table</source>
        <translation>die Datei ist zu kurz für die Tabelle</translation>
    </message>
    <message>
        <source>the file is in use by another program</source>
        <translation>die Datei wird von einem anderen Programm verwendet</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>zu viele Dateien sind geöffnet</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translation>der Datenträger konnte nicht gelesen oder beschrieben werden</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>die Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the network path was not found</source>
        <translation>der Netzwerkpfad wurde nicht gefunden</translation>
    </message>
    <message>
        <source>the drive is not ready</source>
        <translation>das Laufwerk ist nicht bereit</translation>
    </message>
    <message>
        <source>no executable has been loaded</source>
        <translation>es ist keine EXE-Datei geladen</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>es wurde kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>another file has taken its place</source>
        <translation>eine andere Datei ist an ihre Stelle getreten</translation>
    </message>
    <message>
        <source>it now holds the table of another version of the game</source>
        <translation>sie enthält jetzt die Tabelle einer anderen Spielversion</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>das ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>das ist ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>das ist eine Pipe, keine Datei</translation>
    </message>
    <message>
        <source>the file is protected against changes</source>
        <translation>die Datei ist gegen Änderungen geschützt</translation>
    </message>
    <message>
        <source>another program keeps the file locked</source>
        <translation>die Datei ist von einem anderen Programm gesperrt</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>the network connection failed</source>
        <translation>die Netzwerkverbindung ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>Systemfehler %1</translation>
    </message>
    <message>
        <source>not a Windows executable</source>
        <translation>keine Windows-EXE-Datei</translation>
    </message>
    <message>
        <source>the Windows executable&apos;s header is cut short</source>
        <translation>der Header der Windows-EXE-Datei ist abgeschnitten</translation>
    </message>
    <message>
        <source>the table&apos;s place lies outside the program&apos;s sections</source>
        <translation>die Stelle der Tabelle liegt außerhalb der Abschnitte des Programms</translation>
    </message>
    <message>
        <source>it is a library (DLL), not a program</source>
        <translation>sie ist eine Bibliothek (DLL), kein Programm</translation>
    </message>
    <message>
        <source>the Windows executable is not marked as a program that can run</source>
        <translation>die Windows-EXE-Datei ist nicht als ausführbares Programm gekennzeichnet</translation>
    </message>
    <message>
        <source>the Windows executable&apos;s optional header is not valid</source>
        <translation>der optionale Header der Windows-EXE-Datei ist ungültig</translation>
    </message>
    <message>
        <source>the Windows executable is cut short</source>
        <translation>die Windows-EXE-Datei ist abgeschnitten</translation>
    </message>
    <message>
        <source>the table&apos;s place lies in a section the program discards</source>
        <translation>die Stelle der Tabelle liegt in einem Abschnitt, den das Programm verwirft</translation>
    </message>
</context>
<context>
    <name>frmCredits</name>
    <message>
        <source>Credits</source>
        <translation>Mitwirkende</translation>
    </message>
    <message>
        <source>Thanks to testers and artists</source>
        <translation>Dank an alle Tester und Künstler</translation>
    </message>
    <message>
        <source>Made by the Torvane team</source>
        <translation>Erstellt vom Torvane-Team</translation>
    </message>
    <message>
        <source>Torvane version %1</source>
        <translation>Torvane Version %1</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Open Exe...</source>
        <translation>EXE-Datei öffnen...</translation>
    </message>
    <message>
        <source>Load New Exe?</source>
        <translation>Andere EXE-Datei laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Mitwirkende</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>Slots</translation>
    </message>
    <message>
        <source>MAP TEXTURE</source>
        <translation>KARTENTEXTUR</translation>
    </message>
    <message>
        <source>Executable</source>
        <translation>EXE-Datei</translation>
    </message>
    <message>
        <source>Drop the game executable here</source>
        <translation>Die EXE-Datei des Spiels hier ablegen</translation>
    </message>
    <message>
        <source>Map preview: %1</source>
        <translation>Kartenvorschau: %1</translation>
    </message>
    <message>
        <source>No executable is loaded, so there is nothing to save.
Drag the game executable onto the Torvane window, or choose Menu, Open Exe..., to load it.</source>
        <translation>Es ist keine EXE-Datei geladen, daher gibt es nichts zu speichern.
Ziehen Sie die EXE-Datei des Spiels auf das Fenster von Torvane oder wählen Sie Menü, EXE-Datei öffnen..., um sie zu laden.</translation>
    </message>
    <message>
        <source>%1

This file has changed on disk since it was loaded. Overwrite its map texture table anyway?</source>
        <translation>%1

Diese Datei wurde seit dem Laden auf dem Datenträger geändert. Die Tabelle der Kartentexturen in dieser Datei trotzdem überschreiben?</translation>
    </message>
    <message>
        <source>Could not save %1:
%2</source>
        <translation>%1 konnte nicht gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>Save Successfully</source>
        <translation>Erfolgreich gespeichert</translation>
    </message>
    <message>
        <source>Emphasize 1 File </source>
        <translation>Nur eine Datei ablegen </translation>
    </message>
    <message>
        <source>CHOOSE THE CORRECT VERSION</source>
        <translation>WÄHLEN SIE DIE RICHTIGE VERSION</translation>
    </message>
    <message>
        <source>Open Exe</source>
        <translation>EXE-Datei öffnen</translation>
    </message>
    <message>
        <source>Game executable (*.exe)</source>
        <translation>EXE-Datei des Spiels (*.exe)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Could not open %1:
%2</source>
        <translation>%1 konnte nicht geöffnet werden:
%2</translation>
    </message>
    <message>
        <source>Edit Structure  - %1</source>
        <translation>Bearbeiten  - %1</translation>
    </message>
    <message>
        <source>The map picture %1 is missing or cannot be read.</source>
        <translation>Das Kartenbild %1 fehlt oder kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Game version: %1</source>
        <translation>Spielversion: %1</translation>
    </message>
    <message>
        <source>Torvane found the table of version %1 in this file. It is chosen for you in the version window: press Accept to open the file as that version.</source>
        <translation>Torvane hat in dieser Datei die Tabelle der Version %1 gefunden. Diese Version ist im Versionsfenster bereits ausgewählt: Klicken Sie auf Übernehmen, um die Datei in dieser Version zu öffnen.</translation>
    </message>
    <message>
        <source>This file holds a table Torvane can edit where each of these versions keeps it: %1. Choose the right version in the version window and press Accept.</source>
        <translation>Diese Datei enthält eine Tabelle, die Torvane bearbeiten kann, an der Stelle, an der jede dieser Versionen sie ablegt: %1. Wählen Sie im Versionsfenster die richtige Version und klicken Sie auf Übernehmen.</translation>
    </message>
    <message>
        <source>Torvane does not know where version %1 keeps its map texture table, so it cannot open files of that version.</source>
        <translation>Torvane weiß nicht, wo Version %1 ihre Tabelle der Kartentexturen ablegt, und kann daher keine Dateien dieser Version öffnen.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>There is no map texture table Torvane can edit where version %1 keeps it in this file.</source>
        <translation>An der Stelle, an der die Version %1 ihre Tabelle der Kartentexturen hat, enthält diese Datei keine Tabelle, die Torvane bearbeiten kann.</translation>
    </message>
</context>
<context>
    <name>frmVersion</name>
    <message>
        <source>Change Version Exe...</source>
        <translation>Version der EXE-Datei ändern...</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edits the map-texture table of the game&apos;s executable.</source>
        <translation>Bearbeitet die Tabelle der Kartentexturen in der EXE-Datei des Spiels.</translation>
    </message>
    <message>
        <source>The game executable to open.</source>
        <translation>Die zu öffnende EXE-Datei des Spiels.</translation>
    </message>
    <message>
        <source>file</source>
        <comment>the argument&apos;s name in the --help text</comment>
        <translation>Datei</translation>
    </message>
</context>
</TS>
