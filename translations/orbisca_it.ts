<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ChartScreen</name>
    <message>
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Keep</source>
        <translation>Tieni</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Chart name</source>
        <translation>Nome del tema</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No chart is saved yet.

To keep one, fill in the birth data, tap Save and give it a name; it is listed here from then on.</source>
        <translation>Nessun tema è ancora salvato.

Per conservarne uno, compila i dati di nascita, tocca Salva e dagli un nome; da allora compare qui.</translation>
    </message>
</context>
<context>
    <name>FormScreen</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Birth data</source>
        <translation>Dati di nascita</translation>
    </message>
    <message>
        <source>DATE OF BIRTH</source>
        <translation>DATA DI NASCITA</translation>
    </message>
    <message>
        <source>TIME OF BIRTH</source>
        <translation>ORA DI NASCITA</translation>
    </message>
    <message>
        <source>PLACE OF BIRTH</source>
        <translation>LUOGO DI NASCITA</translation>
    </message>
    <message>
        <source>Place of birth</source>
        <translation>Luogo di nascita</translation>
    </message>
    <message>
        <source>Clear the place</source>
        <translation>Cancella il luogo</translation>
    </message>
    <message>
        <source>Search for the place</source>
        <translation>Cerca il luogo</translation>
    </message>
    <message>
        <source>TIME ZONE AND POSITION</source>
        <translation>FUSO ORARIO E POSIZIONE</translation>
    </message>
    <message>
        <source>Zone, hours east</source>
        <translation>Fuso, ore a est</translation>
    </message>
    <message>
        <source>Daylight saving, hours</source>
        <translation>Ora legale, ore</translation>
    </message>
    <message>
        <source>Latitude, ° north</source>
        <translation>Latitudine, ° nord</translation>
    </message>
    <message>
        <source>Longitude, ° east</source>
        <translation>Longitudine, ° est</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Tap to close</source>
        <translation>Tocca per chiudere</translation>
    </message>
</context>
<context>
    <name>PopupPanel</name>
    <message>
        <source>Tap to close</source>
        <translation>Tocca per chiudere</translation>
    </message>
    <message>
        <source>Tap to close · drag to read on</source>
        <translation>Tocca per chiudere · trascina per continuare a leggere</translation>
    </message>
</context>
<context>
    <name>ReadingPanel</name>
    <message>
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
</context>
<context>
    <name>StartScreen</name>
    <message>
        <source>New chart</source>
        <translation>Nuovo tema</translation>
    </message>
    <message>
        <source>View chart</source>
        <translation>Vedi il tema</translation>
    </message>
    <message>
        <source>Open a saved chart</source>
        <translation>Apri un tema salvato</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>TabBar</name>
    <message>
        <source>Signs</source>
        <translation>Segni</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Aspects</source>
        <translation>Aspetti</translation>
    </message>
    <message>
        <source>Transits</source>
        <translation>Transiti</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
</context>
</TS>
