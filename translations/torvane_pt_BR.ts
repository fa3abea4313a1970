<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>DropPicture</name>
    <message>
        <source>Map texture editor for the
football game&apos;s league slots</source>
        <translation>Editor de texturas de mapa para
os slots do jogo de futebol</translation>
    </message>
    <message>
        <source>20 slots  •  11 maps</source>
        <translation>20 slots  •  11 mapas</translation>
    </message>
    <message>
        <source>Drop → pick maps → save</source>
        <translation>Soltar → escolher mapas → salvar</translation>
    </message>
    <message>
        <source>Drag the game
executable here</source>
        <translation>Arraste aqui
o executável</translation>
    </message>
    <message>
        <source>drop one file</source>
        <translation>solte apenas um arquivo</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra a ajuda sobre as opções da linha de comando.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Mostra a ajuda, incluindo as opções próprias do Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra informações sobre a versão.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opções]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumentos:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opção desconhecida “%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opções desconhecidas: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta um valor após “%1”.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado após “%1”.</translation>
    </message>
</context>
<context>
    <name>StoredButtons</name>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Original Settings </source>
        <translation>Valores originais </translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>Lokalizacja...</source>
        <extracomment>Shown in the path box until a game executable is loaded (&quot;Location...&quot;).</extracomment>
        <translation>Localização...</translation>
    </message>
</context>
<context>
    <name>blockfile::reason</name>
    <message>
        <source>no such file</source>
        <translation>arquivo não encontrado</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>uma parte do caminho não é uma pasta</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permissão negada</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>o arquivo é somente leitura</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>o disco é somente leitura</translation>
    </message>
    <message>
        <source>too many symbolic links</source>
        <translation>excesso de links simbólicos</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>o nome é muito longo</translation>
    </message>
    <message>
        <source>not a valid file name</source>
        <translation>nome de arquivo inválido</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>the file is too short to hold the table</source>
        <translation>o arquivo é muito curto para conter a tabela</translation>
    </message>
    <message>
        <source>the file is in use by another program</source>
        <translation>o arquivo está em uso por outro programa</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>há muitos arquivos abertos</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translation>não foi possível ler ou gravar no disco</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>não foi possível gravar o arquivo</translation>
    </message>
    <message>
        <source>the network path was not found</source>
        <translation>o caminho de rede não foi encontrado</translation>
    </message>
    <message>
        <source>the drive is not ready</source>
        <translation>a unidade não está pronta</translation>
    </message>
    <message>
        <source>no executable has been loaded</source>
        <translation>nenhum executável está carregado</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>nenhum nome de arquivo foi informado</translation>
    </message>
    <message>
        <source>another file has taken its place</source>
        <translation>outro arquivo tomou o seu lugar</translation>
    </message>
    <message>
        <source>it now holds the table of another version of the game</source>
        <translation>agora contém a tabela de outra versão do jogo</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>é um dispositivo, não um arquivo</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>é um soquete, não um arquivo</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>é um pipe, não um arquivo</translation>
    </message>
    <message>
        <source>the file is protected against changes</source>
        <translation>o arquivo está protegido contra alterações</translation>
    </message>
    <message>
        <source>another program keeps the file locked</source>
        <translation>o arquivo está bloqueado por outro programa</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>memória insuficiente</translation>
    </message>
    <message>
        <source>the network connection failed</source>
        <translation>a conexão de rede falhou</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>erro do sistema %1</translation>
    </message>
    <message>
        <source>not a Windows executable</source>
        <translation>não é um executável do Windows</translation>
    </message>
    <message>
        <source>the Windows executable&apos;s header is cut short</source>
        <translation>o cabeçalho do executável do Windows está truncado</translation>
    </message>
    <message>
        <source>the table&apos;s place lies outside the program&apos;s sections</source>
        <translation>a posição da tabela fica fora das seções do programa</translation>
    </message>
    <message>
        <source>it is a library (DLL), not a program</source>
        <translation>é uma biblioteca (DLL), não um programa</translation>
    </message>
    <message>
        <source>the Windows executable is not marked as a program that can run</source>
        <translation>o executável do Windows não está marcado como um programa que pode ser executado</translation>
    </message>
    <message>
        <source>the Windows executable&apos;s optional header is not valid</source>
        <translation>o cabeçalho opcional do executável do Windows não é válido</translation>
    </message>
    <message>
        <source>the Windows executable is cut short</source>
        <translation>o executável do Windows está cortado</translation>
    </message>
    <message>
        <source>the table&apos;s place lies in a section the program discards</source>
        <translation>o lugar da tabela fica em uma seção que o programa descarta</translation>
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
        <translation>Obrigado a testadores e artistas</translation>
    </message>
    <message>
        <source>Made by the Torvane team</source>
        <translation>Feito pela equipe do Torvane</translation>
    </message>
    <message>
        <source>Torvane version %1</source>
        <translation>Torvane versão %1</translation>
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
        <translation>Abrir executável...</translation>
    </message>
    <message>
        <source>Load New Exe?</source>
        <translation>Carregar outro executável</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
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
        <translation>Executável</translation>
    </message>
    <message>
        <source>Drop the game executable here</source>
        <translation>Solte aqui o executável do jogo</translation>
    </message>
    <message>
        <source>Map preview: %1</source>
        <translation>Prévia do mapa: %1</translation>
    </message>
    <message>
        <source>No executable is loaded, so there is nothing to save.
Drag the game executable onto the Torvane window, or choose Menu, Open Exe..., to load it.</source>
        <translation>Nenhum executável está carregado, então não há nada para salvar.
Arraste o executável do jogo para a janela do Torvane ou escolha Menu, Abrir executável..., para carregá-lo.</translation>
    </message>
    <message>
        <source>%1

This file has changed on disk since it was loaded. Overwrite its map texture table anyway?</source>
        <translation>%1

Este arquivo foi alterado no disco desde que foi carregado. Sobrescrever a tabela de texturas de mapa mesmo assim?</translation>
    </message>
    <message>
        <source>Could not save %1:
%2</source>
        <translation>Não foi possível salvar %1:
%2</translation>
    </message>
    <message>
        <source>Save Successfully</source>
        <translation>Salvo com sucesso</translation>
    </message>
    <message>
        <source>Emphasize 1 File </source>
        <translation>Solte apenas um arquivo </translation>
    </message>
    <message>
        <source>CHOOSE THE CORRECT VERSION</source>
        <translation>ESCOLHA A VERSÃO CORRETA</translation>
    </message>
    <message>
        <source>Open Exe</source>
        <translation>Abrir executável</translation>
    </message>
    <message>
        <source>Game executable (*.exe)</source>
        <translation>Executável do jogo (*.exe)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Could not open %1:
%2</source>
        <translation>Não foi possível abrir %1:
%2</translation>
    </message>
    <message>
        <source>Edit Structure  - %1</source>
        <translation>Editando  - %1</translation>
    </message>
    <message>
        <source>The map picture %1 is missing or cannot be read.</source>
        <translation>A imagem do mapa %1 não foi encontrada ou não pode ser lida.</translation>
    </message>
    <message>
        <source>Game version: %1</source>
        <translation>Versão do jogo: %1</translation>
    </message>
    <message>
        <source>Torvane found the table of version %1 in this file. It is chosen for you in the version window: press Accept to open the file as that version.</source>
        <translation>O Torvane encontrou neste arquivo a tabela da versão %1. Essa versão já está selecionada na janela de versões: clique em Aceitar para abrir o arquivo nessa versão.</translation>
    </message>
    <message>
        <source>This file holds a table Torvane can edit where each of these versions keeps it: %1. Choose the right version in the version window and press Accept.</source>
        <translation>Este arquivo contém uma tabela que o Torvane pode editar na posição em que cada uma destas versões a guarda: %1. Escolha a versão correta na janela de versões e clique em Aceitar.</translation>
    </message>
    <message>
        <source>Torvane does not know where version %1 keeps its map texture table, so it cannot open files of that version.</source>
        <translation>O Torvane não sabe onde a versão %1 guarda sua tabela de texturas de mapa, então não pode abrir arquivos dessa versão.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>There is no map texture table Torvane can edit where version %1 keeps it in this file.</source>
        <translation>No lugar onde a versão %1 guarda a tabela de texturas de mapa, este arquivo não contém nenhuma tabela que o Torvane possa editar.</translation>
    </message>
</context>
<context>
    <name>frmVersion</name>
    <message>
        <source>Change Version Exe...</source>
        <translation>Alterar a versão do executável...</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edits the map-texture table of the game&apos;s executable.</source>
        <translation>Edita a tabela de texturas de mapa do executável do jogo.</translation>
    </message>
    <message>
        <source>The game executable to open.</source>
        <translation>O executável do jogo a ser aberto.</translation>
    </message>
    <message>
        <source>file</source>
        <comment>the argument&apos;s name in the --help text</comment>
        <translation>arquivo</translation>
    </message>
</context>
</TS>
