<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
    <name>frmCredits</name>
    <message>
        <source>Torvane version 1.0.3</source>
        <translation>Torvane versão 1.0.3</translation>
    </message>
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
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Open Exe...</source>
        <translation>Abrir Exe...</translation>
    </message>
    <message>
        <source>Load New Exe?</source>
        <translation>Carregar outro Exe?</translation>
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
        <translation>Competições</translation>
    </message>
    <message>
        <source>MAP TEXTURE</source>
        <translation>TEXTURA DO MAPA</translation>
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
Arraste o executável do jogo para a janela do Torvane ou escolha Menu, Abrir Exe..., para carregá-lo.</translation>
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
        <translation>Solte apenas 1 arquivo </translation>
    </message>
    <message>
        <source>CHOOSE THE CORRECT VERSION</source>
        <translation>ESCOLHA A VERSÃO CORRETA</translation>
    </message>
    <message>
        <source>Open Exe</source>
        <translation>Abrir Exe</translation>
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
        <translation>A imagem do mapa %1 está faltando ou não pode ser lida.</translation>
    </message>
</context>
<context>
    <name>frmVersion</name>
    <message>
        <source>Change Version Exe...</source>
        <translation>Alterar versão do Exe...</translation>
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
</context>
</TS>
