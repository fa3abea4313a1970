<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>DropPicture</name>
    <message>
        <source>Map texture editor for the
football game&apos;s league slots</source>
        <translation>Edytor tekstur map dla
slotów lig w&#xa0;grze piłkarskiej</translation>
    </message>
    <message>
        <source>20 slots  •  11 maps</source>
        <translation>20 slotów  •  11 map</translation>
    </message>
    <message>
        <source>Drop → pick maps → save</source>
        <translation>Upuść → wybierz mapy → zapisz</translation>
    </message>
    <message>
        <source>Drag the game
executable here</source>
        <translation>Przeciągnij tu
plik exe gry</translation>
    </message>
    <message>
        <source>drop one file</source>
        <translation>upuść jeden plik</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Wyświetla pomoc dotyczącą opcji wiersza poleceń.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Wyświetla pomoc wraz z&#xa0;opcjami właściwymi dla Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Wyświetla informacje o&#xa0;wersji.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Użycie: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opcje]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumenty:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Nieznana opcja „%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Nieznane opcje: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Brak wartości po „%1”.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Nieoczekiwana wartość po „%1”.</translation>
    </message>
</context>
<context>
    <name>StoredButtons</name>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Original Settings </source>
        <translation>Wartości domyślne </translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Akceptuj</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>Lokalizacja...</source>
        <extracomment>Shown in the path box until a game executable is loaded (&quot;Location...&quot;).</extracomment>
        <translation>Lokalizacja...</translation>
    </message>
</context>
<context>
    <name>blockfile::reason</name>
    <message>
        <source>no such file</source>
        <translation>nie ma takiego pliku</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>część ścieżki nie jest folderem</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>brak uprawnień</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>plik jest tylko do odczytu</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>dysk jest tylko do odczytu</translation>
    </message>
    <message>
        <source>too many symbolic links</source>
        <translation>zbyt wiele dowiązań symbolicznych</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>nazwa jest za długa</translation>
    </message>
    <message>
        <source>not a valid file name</source>
        <translation>nieprawidłowa nazwa pliku</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>to jest folder, a&#xa0;nie plik</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>the file is too short to hold the table</source>
        <translation>plik jest za krótki, by zawierać tabelę</translation>
    </message>
    <message>
        <source>the file is in use by another program</source>
        <translation>plik jest używany przez inny program</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>otwarto zbyt wiele plików</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translation>wystąpił błąd odczytu lub zapisu na dysku</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>nie udało się zapisać pliku</translation>
    </message>
    <message>
        <source>the network path was not found</source>
        <translation>nie znaleziono ścieżki sieciowej</translation>
    </message>
    <message>
        <source>the drive is not ready</source>
        <translation>napęd nie jest gotowy</translation>
    </message>
    <message>
        <source>no executable has been loaded</source>
        <translation>nie wczytano pliku exe</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>nie podano nazwy pliku</translation>
    </message>
    <message>
        <source>another file has taken its place</source>
        <translation>jego miejsce zajął inny plik</translation>
    </message>
    <message>
        <source>it now holds the table of another version of the game</source>
        <translation>zawiera teraz tabelę innej wersji gry</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>to jest urządzenie, a&#xa0;nie plik</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>to jest gniazdo, a&#xa0;nie plik</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>to jest potok, a&#xa0;nie plik</translation>
    </message>
    <message>
        <source>the file is protected against changes</source>
        <translation>plik jest chroniony przed zmianami</translation>
    </message>
    <message>
        <source>another program keeps the file locked</source>
        <translation>plik jest zablokowany przez inny program</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>za mało pamięci</translation>
    </message>
    <message>
        <source>the network connection failed</source>
        <translation>połączenie sieciowe nie powiodło się</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>błąd systemu %1</translation>
    </message>
    <message>
        <source>not a Windows executable</source>
        <translation>to nie jest plik exe systemu Windows</translation>
    </message>
    <message>
        <source>the Windows executable&apos;s header is cut short</source>
        <translation>nagłówek pliku exe systemu Windows jest ucięty</translation>
    </message>
    <message>
        <source>the table&apos;s place lies outside the program&apos;s sections</source>
        <translation>miejsce tabeli leży poza sekcjami programu</translation>
    </message>
    <message>
        <source>it is a library (DLL), not a program</source>
        <translation>to biblioteka (DLL), a&#xa0;nie program</translation>
    </message>
    <message>
        <source>the Windows executable is not marked as a program that can run</source>
        <translation>plik exe systemu Windows nie jest oznaczony jako program, który można uruchomić</translation>
    </message>
    <message>
        <source>the Windows executable&apos;s optional header is not valid</source>
        <translation>opcjonalny nagłówek pliku exe systemu Windows jest nieprawidłowy</translation>
    </message>
    <message>
        <source>the Windows executable is cut short</source>
        <translation>plik exe systemu Windows jest ucięty</translation>
    </message>
    <message>
        <source>the table&apos;s place lies in a section the program discards</source>
        <translation>miejsce tabeli leży w&#xa0;sekcji, którą program odrzuca</translation>
    </message>
</context>
<context>
    <name>frmCredits</name>
    <message>
        <source>Credits</source>
        <translation>Autorzy</translation>
    </message>
    <message>
        <source>Thanks to testers and artists</source>
        <translation>Dziękujemy testerom i&#xa0;grafikom</translation>
    </message>
    <message>
        <source>Made by the Torvane team</source>
        <translation>Stworzone przez zespół Torvane</translation>
    </message>
    <message>
        <source>Torvane version %1</source>
        <translation>Torvane w&#xa0;wersji %1</translation>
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
        <translation>Otwórz plik exe...</translation>
    </message>
    <message>
        <source>Load New Exe?</source>
        <translation>Wczytaj inny plik exe</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O&#xa0;programie</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Autorzy</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>Sloty</translation>
    </message>
    <message>
        <source>MAP TEXTURE</source>
        <translation>TEKSTURA MAPY</translation>
    </message>
    <message>
        <source>Executable</source>
        <translation>Plik exe</translation>
    </message>
    <message>
        <source>Drop the game executable here</source>
        <translation>Upuść tutaj plik exe gry</translation>
    </message>
    <message>
        <source>Map preview: %1</source>
        <translation>Podgląd mapy: %1</translation>
    </message>
    <message>
        <source>No executable is loaded, so there is nothing to save.
Drag the game executable onto the Torvane window, or choose Menu, Open Exe..., to load it.</source>
        <translation>Nie wczytano pliku exe, więc nie ma czego zapisać.
Przeciągnij plik exe gry na okno Torvane albo wybierz Menu, Otwórz plik exe..., aby go wczytać.</translation>
    </message>
    <message>
        <source>%1

This file has changed on disk since it was loaded. Overwrite its map texture table anyway?</source>
        <translation>%1

Ten plik zmienił się na dysku od chwili wczytania. Czy mimo to nadpisać jego tabelę tekstur map?</translation>
    </message>
    <message>
        <source>Could not save %1:
%2</source>
        <translation>Nie udało się zapisać %1:
%2</translation>
    </message>
    <message>
        <source>Save Successfully</source>
        <translation>Zapisano pomyślnie</translation>
    </message>
    <message>
        <source>Emphasize 1 File </source>
        <translation>Upuść tylko jeden plik </translation>
    </message>
    <message>
        <source>CHOOSE THE CORRECT VERSION</source>
        <translation>WYBIERZ WŁAŚCIWĄ WERSJĘ</translation>
    </message>
    <message>
        <source>Open Exe</source>
        <translation>Otwórz plik exe</translation>
    </message>
    <message>
        <source>Game executable (*.exe)</source>
        <translation>Plik exe gry (*.exe)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Could not open %1:
%2</source>
        <translation>Nie udało się otworzyć %1:
%2</translation>
    </message>
    <message>
        <source>Edit Structure  - %1</source>
        <translation>Edycja  - %1</translation>
    </message>
    <message>
        <source>The map picture %1 is missing or cannot be read.</source>
        <translation>Brak obrazu mapy %1 lub nie można go odczytać.</translation>
    </message>
    <message>
        <source>Game version: %1</source>
        <translation>Wersja gry: %1</translation>
    </message>
    <message>
        <source>Torvane found the table of version %1 in this file. It is chosen for you in the version window: press Accept to open the file as that version.</source>
        <translation>Torvane znalazł w&#xa0;tym pliku tabelę wersji %1. Ta wersja jest już wybrana w&#xa0;oknie wersji: kliknij Akceptuj, aby otworzyć plik w&#xa0;tej wersji.</translation>
    </message>
    <message>
        <source>This file holds a table Torvane can edit where each of these versions keeps it: %1. Choose the right version in the version window and press Accept.</source>
        <translation>Ten plik zawiera tabelę, którą Torvane może edytować, w&#xa0;miejscu, w&#xa0;którym trzyma ją każda z&#xa0;tych wersji: %1. Wybierz właściwą wersję w&#xa0;oknie wersji i&#xa0;kliknij Akceptuj.</translation>
    </message>
    <message>
        <source>Torvane does not know where version %1 keeps its map texture table, so it cannot open files of that version.</source>
        <translation>Torvane nie wie, gdzie wersja %1 przechowuje tabelę tekstur map, więc nie może otwierać plików tej wersji.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 lub %2</translation>
    </message>
    <message>
        <source>There is no map texture table Torvane can edit where version %1 keeps it in this file.</source>
        <translation>W&#xa0;miejscu, w&#xa0;którym wersja %1 przechowuje tabelę tekstur map, ten plik nie zawiera tabeli, którą Torvane może edytować.</translation>
    </message>
</context>
<context>
    <name>frmVersion</name>
    <message>
        <source>Change Version Exe...</source>
        <translation>Zmień wersję pliku exe...</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edits the map-texture table of the game&apos;s executable.</source>
        <translation>Edytuje tabelę tekstur map w&#xa0;pliku exe gry.</translation>
    </message>
    <message>
        <source>The game executable to open.</source>
        <translation>Plik exe gry do otwarcia.</translation>
    </message>
    <message>
        <source>file</source>
        <comment>the argument&apos;s name in the --help text</comment>
        <translation>plik</translation>
    </message>
</context>
</TS>
