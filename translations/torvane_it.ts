<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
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
    <name>frmCredits</name>
    <message>
        <source>Torvane version 1.0.3</source>
        <translation>Torvane versione 1.0.3</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Riconoscimenti</translation>
    </message>
    <message>
        <source>Thanks to testers and artists</source>
        <translation>Grazie a tester e artisti</translation>
    </message>
    <message>
        <source>Made by the Torvane team</source>
        <translation>Realizzato dal team di Torvane</translation>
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
        <translation>Apri Exe...</translation>
    </message>
    <message>
        <source>Load New Exe?</source>
        <translation>Caricare un altro Exe?</translation>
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
        <translation>Competizioni</translation>
    </message>
    <message>
        <source>MAP TEXTURE</source>
        <translation>TEXTURA MAPPA</translation>
    </message>
    <message>
        <source>Executable</source>
        <translation>Eseguibile</translation>
    </message>
    <message>
        <source>Drop the game executable here</source>
        <translation>Trascina qui l&apos;eseguibile del gioco</translation>
    </message>
    <message>
        <source>Map preview: %1</source>
        <translation>Anteprima della mappa: %1</translation>
    </message>
    <message>
        <source>No executable is loaded, so there is nothing to save.
Drag the game executable onto the Torvane window, or choose Menu, Open Exe..., to load it.</source>
        <translation>Nessun eseguibile è caricato, quindi non c&apos;è nulla da salvare.
Trascina l&apos;eseguibile del gioco sulla finestra di Torvane, oppure scegli Menu, Apri Exe..., per caricarlo.</translation>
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
        <translation>Trascina un solo file </translation>
    </message>
    <message>
        <source>CHOOSE THE CORRECT VERSION</source>
        <translation>SCEGLI LA VERSIONE CORRETTA</translation>
    </message>
    <message>
        <source>Open Exe</source>
        <translation>Apri Exe</translation>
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
        <translation>L&apos;immagine della mappa %1 manca o non può essere letta.</translation>
    </message>
</context>
<context>
    <name>frmVersion</name>
    <message>
        <source>Change Version Exe...</source>
        <translation>Cambia versione dell&apos;Exe...</translation>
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
</context>
</TS>
