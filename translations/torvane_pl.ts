<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>StoredButtons</name>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Original Settings </source>
        <translation>Przywróć oryginał </translation>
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
    <name>frmCredits</name>
    <message>
        <source>Torvane version 1.0.3</source>
        <translation>Torvane wersja 1.0.3</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Autorzy</translation>
    </message>
    <message>
        <source>Thanks to testers and artists</source>
        <translation>Dzięki testerom i grafikom</translation>
    </message>
    <message>
        <source>Made by the Torvane team</source>
        <translation>Stworzone przez zespół Torvane</translation>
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
        <translation>Wczytać inny plik exe?</translation>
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
        <translation>O programie</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Autorzy</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>Rozgrywki</translation>
    </message>
    <message>
        <source>MAP TEXTURE</source>
        <translation>TEKSTURA MAPY</translation>
    </message>
    <message>
        <source>Executable</source>
        <translation>Plik wykonywalny</translation>
    </message>
    <message>
        <source>Drop the game executable here</source>
        <translation>Upuść tutaj plik wykonywalny gry</translation>
    </message>
    <message>
        <source>Map preview: %1</source>
        <translation>Podgląd mapy: %1</translation>
    </message>
    <message>
        <source>No executable is loaded, so there is nothing to save.
Drag the game executable onto the Torvane window, or choose Menu, Open Exe..., to load it.</source>
        <translation>Nie wczytano pliku wykonywalnego, więc nie ma czego zapisać.
Przeciągnij plik wykonywalny gry na okno Torvane albo wybierz Menu, Otwórz plik exe..., aby go wczytać.</translation>
    </message>
    <message>
        <source>%1

This file has changed on disk since it was loaded. Overwrite its map texture table anyway?</source>
        <translation>%1

Ten plik zmienił się na dysku od czasu wczytania. Czy mimo to nadpisać jego tabelę tekstur map?</translation>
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
        <translation>Upuść tylko 1 plik </translation>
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
        <translation>Plik wykonywalny gry (*.exe)</translation>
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
        <translation>Edytuje tabelę tekstur map w pliku wykonywalnym gry.</translation>
    </message>
    <message>
        <source>The game executable to open.</source>
        <translation>Plik wykonywalny gry do otwarcia.</translation>
    </message>
</context>
</TS>
