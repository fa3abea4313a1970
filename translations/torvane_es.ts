<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>DropPicture</name>
    <message>
        <source>Map texture editor for the
football game&apos;s league slots</source>
        <translation>Editor de texturas de mapa para
los slots de liga del juego</translation>
    </message>
    <message>
        <source>20 slots  •  11 maps</source>
        <translation>20 slots  •  11 mapas</translation>
    </message>
    <message>
        <source>Drop → pick maps → save</source>
        <translation>Soltar → elegir mapas → guardar</translation>
    </message>
    <message>
        <source>Drag the game
executable here</source>
        <translation>Arrastre aquí
el ejecutable</translation>
    </message>
    <message>
        <source>drop one file</source>
        <translation>suelte un solo archivo</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda sobre las opciones de la línea de comandos.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Muestra la ayuda con las opciones propias de Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Muestra la información de la versión.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opciones]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumentos:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opciones desconocidas: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta un valor tras «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado tras «%1».</translation>
    </message>
</context>
<context>
    <name>StoredButtons</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Original Settings </source>
        <translation>Valores originales </translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>Lokalizacja...</source>
        <extracomment>Shown in the path box until a game executable is loaded (&quot;Location...&quot;).</extracomment>
        <translation>Ubicación...</translation>
    </message>
</context>
<context>
    <name>blockfile::reason</name>
    <message>
        <source>no such file</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>una parte de la ruta no es una carpeta</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>too many symbolic links</source>
        <translation>demasiados enlaces simbólicos</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>el nombre es demasiado largo</translation>
    </message>
    <message>
        <source>not a valid file name</source>
        <translation>no es un nombre de archivo válido</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the file is too short to hold the table</source>
        <translation>el archivo es demasiado corto para contener la tabla</translation>
    </message>
    <message>
        <source>the file is in use by another program</source>
        <translation>otro programa está usando el archivo</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>hay demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translation>no se pudo leer o escribir en el disco</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>no se pudo escribir el archivo</translation>
    </message>
    <message>
        <source>the network path was not found</source>
        <translation>no se encontró la ruta de red</translation>
    </message>
    <message>
        <source>the drive is not ready</source>
        <translation>la unidad no está lista</translation>
    </message>
    <message>
        <source>no executable has been loaded</source>
        <translation>no hay ningún ejecutable cargado</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>no se indicó ningún nombre de archivo</translation>
    </message>
    <message>
        <source>another file has taken its place</source>
        <translation>otro archivo ha ocupado su lugar</translation>
    </message>
    <message>
        <source>it now holds the table of another version of the game</source>
        <translation>ahora contiene la tabla de otra versión del juego</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es un socket, no un archivo</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>es una tubería, no un archivo</translation>
    </message>
    <message>
        <source>the file is protected against changes</source>
        <translation>el archivo está protegido contra cambios</translation>
    </message>
    <message>
        <source>another program keeps the file locked</source>
        <translation>otro programa tiene el archivo bloqueado</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>no hay memoria suficiente</translation>
    </message>
    <message>
        <source>the network connection failed</source>
        <translation>falló la conexión de red</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>error del sistema %1</translation>
    </message>
    <message>
        <source>not a Windows executable</source>
        <translation>no es un ejecutable de Windows</translation>
    </message>
    <message>
        <source>the Windows executable&apos;s header is cut short</source>
        <translation>la cabecera del ejecutable de Windows está truncada</translation>
    </message>
    <message>
        <source>the table&apos;s place lies outside the program&apos;s sections</source>
        <translation>la posición de la tabla queda fuera de las secciones del programa</translation>
    </message>
    <message>
        <source>it is a library (DLL), not a program</source>
        <translation>es una biblioteca (DLL), no un programa</translation>
    </message>
    <message>
        <source>the Windows executable is not marked as a program that can run</source>
        <translation>el ejecutable de Windows no está marcado como un programa que se pueda ejecutar</translation>
    </message>
    <message>
        <source>the Windows executable&apos;s optional header is not valid</source>
        <translation>la cabecera opcional del ejecutable de Windows no es válida</translation>
    </message>
    <message>
        <source>the Windows executable is cut short</source>
        <translation>el ejecutable de Windows está cortado</translation>
    </message>
    <message>
        <source>the table&apos;s place lies in a section the program discards</source>
        <translation>el lugar de la tabla está en una sección que el programa descarta</translation>
    </message>
</context>
<context>
    <name>frmCredits</name>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Thanks to testers and artists</source>
        <translation>Gracias a probadores y artistas</translation>
    </message>
    <message>
        <source>Made by the Torvane team</source>
        <translation>Creado por el equipo de Torvane</translation>
    </message>
    <message>
        <source>Torvane version %1</source>
        <translation>Torvane versión %1</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Open Exe...</source>
        <translation>Abrir ejecutable...</translation>
    </message>
    <message>
        <source>Load New Exe?</source>
        <translation>Cargar otro ejecutable</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>Slots</translation>
    </message>
    <message>
        <source>MAP TEXTURE</source>
        <translation>TEXTURA DE MAPA</translation>
    </message>
    <message>
        <source>Executable</source>
        <translation>Ejecutable</translation>
    </message>
    <message>
        <source>Drop the game executable here</source>
        <translation>Suelte aquí el ejecutable del juego</translation>
    </message>
    <message>
        <source>Map preview: %1</source>
        <translation>Vista previa del mapa: %1</translation>
    </message>
    <message>
        <source>No executable is loaded, so there is nothing to save.
Drag the game executable onto the Torvane window, or choose Menu, Open Exe..., to load it.</source>
        <translation>No hay ningún ejecutable cargado, así que no hay nada que guardar.
Arrastre el ejecutable del juego a la ventana de Torvane o elija Menú, Abrir ejecutable..., para cargarlo.</translation>
    </message>
    <message>
        <source>%1

This file has changed on disk since it was loaded. Overwrite its map texture table anyway?</source>
        <translation>%1

Este archivo ha cambiado en el disco desde que se cargó. ¿Sobrescribir de todos modos su tabla de texturas de mapa?</translation>
    </message>
    <message>
        <source>Could not save %1:
%2</source>
        <translation>No se pudo guardar %1:
%2</translation>
    </message>
    <message>
        <source>Save Successfully</source>
        <translation>Guardado correctamente</translation>
    </message>
    <message>
        <source>Emphasize 1 File </source>
        <translation>Suelte un solo archivo </translation>
    </message>
    <message>
        <source>CHOOSE THE CORRECT VERSION</source>
        <translation>ELIJA LA VERSIÓN CORRECTA</translation>
    </message>
    <message>
        <source>Open Exe</source>
        <translation>Abrir ejecutable</translation>
    </message>
    <message>
        <source>Game executable (*.exe)</source>
        <translation>Ejecutable del juego (*.exe)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Could not open %1:
%2</source>
        <translation>No se pudo abrir %1:
%2</translation>
    </message>
    <message>
        <source>Edit Structure  - %1</source>
        <translation>Editando  - %1</translation>
    </message>
    <message>
        <source>The map picture %1 is missing or cannot be read.</source>
        <translation>Falta la imagen del mapa %1 o no se puede leer.</translation>
    </message>
    <message>
        <source>Game version: %1</source>
        <translation>Versión del juego: %1</translation>
    </message>
    <message>
        <source>Torvane found the table of version %1 in this file. It is chosen for you in the version window: press Accept to open the file as that version.</source>
        <translation>Torvane ha encontrado en este archivo la tabla de la versión %1. Esa versión ya está seleccionada en la ventana de versiones: haga clic en Aceptar para abrir el archivo con esa versión.</translation>
    </message>
    <message>
        <source>This file holds a table Torvane can edit where each of these versions keeps it: %1. Choose the right version in the version window and press Accept.</source>
        <translation>Este archivo contiene una tabla que Torvane puede editar en la posición donde la guarda cada una de estas versiones: %1. Elija la versión correcta en la ventana de versiones y haga clic en Aceptar.</translation>
    </message>
    <message>
        <source>Torvane does not know where version %1 keeps its map texture table, so it cannot open files of that version.</source>
        <translation>Torvane no sabe dónde guarda la versión %1 su tabla de texturas de mapa, así que no puede abrir archivos de esa versión.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>There is no map texture table Torvane can edit where version %1 keeps it in this file.</source>
        <translation>En el lugar donde la versión %1 guarda la tabla de texturas de mapa, este archivo no contiene ninguna tabla que Torvane pueda editar.</translation>
    </message>
</context>
<context>
    <name>frmVersion</name>
    <message>
        <source>Change Version Exe...</source>
        <translation>Cambiar la versión del ejecutable...</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edits the map-texture table of the game&apos;s executable.</source>
        <translation>Edita la tabla de texturas de mapa del ejecutable del juego.</translation>
    </message>
    <message>
        <source>The game executable to open.</source>
        <translation>El ejecutable del juego que se abrirá.</translation>
    </message>
    <message>
        <source>file</source>
        <comment>the argument&apos;s name in the --help text</comment>
        <translation>archivo</translation>
    </message>
</context>
</TS>
