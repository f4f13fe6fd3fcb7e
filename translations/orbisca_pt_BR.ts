<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ChartScreen</name>
    <message>
        <source>Share</source>
        <translation>Compartilhar</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Keep</source>
        <translation>Manter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Chart name</source>
        <translation>Nome do mapa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No chart is saved yet.

To keep one, fill in the birth data, tap Save and give it a name; it is listed here from then on.</source>
        <translation>Nenhum mapa foi salvo ainda.

Para guardar um, preencha os dados de nascimento, toque em Salvar e dê um nome a ele; a partir daí ele aparece aqui.</translation>
    </message>
</context>
<context>
    <name>FormScreen</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Birth data</source>
        <translation>Dados de nascimento</translation>
    </message>
    <message>
        <source>DATE OF BIRTH</source>
        <translation>DATA DE NASCIMENTO</translation>
    </message>
    <message>
        <source>TIME OF BIRTH</source>
        <translation>HORA DE NASCIMENTO</translation>
    </message>
    <message>
        <source>PLACE OF BIRTH</source>
        <translation>LOCAL DE NASCIMENTO</translation>
    </message>
    <message>
        <source>Place of birth</source>
        <translation>Local de nascimento</translation>
    </message>
    <message>
        <source>Clear the place</source>
        <translation>Limpar o local</translation>
    </message>
    <message>
        <source>Search for the place</source>
        <translation>Buscar o local</translation>
    </message>
    <message>
        <source>TIME ZONE AND POSITION</source>
        <translation>FUSO HORÁRIO E POSIÇÃO</translation>
    </message>
    <message>
        <source>Zone, hours east</source>
        <translation>Fuso, horas a leste</translation>
    </message>
    <message>
        <source>Daylight saving, hours</source>
        <translation>Horário de verão, horas</translation>
    </message>
    <message>
        <source>Latitude, ° north</source>
        <translation>Latitude, ° norte</translation>
    </message>
    <message>
        <source>Longitude, ° east</source>
        <translation>Longitude, ° leste</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Tap to close</source>
        <translation>Toque para fechar</translation>
    </message>
</context>
<context>
    <name>PopupPanel</name>
    <message>
        <source>Tap to close</source>
        <translation>Toque para fechar</translation>
    </message>
    <message>
        <source>Tap to close · drag to read on</source>
        <translation>Toque para fechar · arraste para continuar lendo</translation>
    </message>
</context>
<context>
    <name>ReadingPanel</name>
    <message>
        <source>Share</source>
        <translation>Compartilhar</translation>
    </message>
</context>
<context>
    <name>StartScreen</name>
    <message>
        <source>New chart</source>
        <translation>Novo mapa</translation>
    </message>
    <message>
        <source>View chart</source>
        <translation>Ver o mapa</translation>
    </message>
    <message>
        <source>Open a saved chart</source>
        <translation>Abrir um mapa salvo</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
</context>
<context>
    <name>TabBar</name>
    <message>
        <source>Signs</source>
        <translation>Signos</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Aspects</source>
        <translation>Aspectos</translation>
    </message>
    <message>
        <source>Transits</source>
        <translation>Trânsitos</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
</context>
</TS>
