<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ChartScreen</name>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Keep</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Chart name</source>
        <translation>Nombre de la carta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>No chart is saved yet.

To keep one, fill in the birth data, tap Save and give it a name; it is listed here from then on.</source>
        <translation>Aún no hay ninguna carta guardada.

Para conservar una, rellena los datos de nacimiento, toca Guardar y ponle un nombre; desde entonces aparece aquí.</translation>
    </message>
</context>
<context>
    <name>FormScreen</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Birth data</source>
        <translation>Datos de nacimiento</translation>
    </message>
    <message>
        <source>DATE OF BIRTH</source>
        <translation>FECHA DE NACIMIENTO</translation>
    </message>
    <message>
        <source>TIME OF BIRTH</source>
        <translation>HORA DE NACIMIENTO</translation>
    </message>
    <message>
        <source>PLACE OF BIRTH</source>
        <translation>LUGAR DE NACIMIENTO</translation>
    </message>
    <message>
        <source>Place of birth</source>
        <translation>Lugar de nacimiento</translation>
    </message>
    <message>
        <source>Clear the place</source>
        <translation>Borrar el lugar</translation>
    </message>
    <message>
        <source>Search for the place</source>
        <translation>Buscar el lugar</translation>
    </message>
    <message>
        <source>TIME ZONE AND POSITION</source>
        <translation>HUSO HORARIO Y POSICIÓN</translation>
    </message>
    <message>
        <source>Zone, hours east</source>
        <translation>Huso, horas al este</translation>
    </message>
    <message>
        <source>Daylight saving, hours</source>
        <translation>Horario de verano, horas</translation>
    </message>
    <message>
        <source>Latitude, ° north</source>
        <translation>Latitud, ° norte</translation>
    </message>
    <message>
        <source>Longitude, ° east</source>
        <translation>Longitud, ° este</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Tap to close</source>
        <translation>Toca para cerrar</translation>
    </message>
</context>
<context>
    <name>PopupPanel</name>
    <message>
        <source>Tap to close</source>
        <translation>Toca para cerrar</translation>
    </message>
    <message>
        <source>Tap to close · drag to read on</source>
        <translation>Toca para cerrar · arrastra para seguir leyendo</translation>
    </message>
</context>
<context>
    <name>ReadingPanel</name>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
</context>
<context>
    <name>StartScreen</name>
    <message>
        <source>New chart</source>
        <translation>Nueva carta</translation>
    </message>
    <message>
        <source>View chart</source>
        <translation>Ver la carta</translation>
    </message>
    <message>
        <source>Open a saved chart</source>
        <translation>Abrir una carta guardada</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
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
        <translation>Carta</translation>
    </message>
    <message>
        <source>Aspects</source>
        <translation>Aspectos</translation>
    </message>
    <message>
        <source>Transits</source>
        <translation>Tránsitos</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
</context>
</TS>
