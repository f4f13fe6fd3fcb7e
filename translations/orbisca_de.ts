<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ChartScreen</name>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Chart name</source>
        <translation>Name des Horoskops</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No chart is saved yet.

To keep one, fill in the birth data, tap Save and give it a name; it is listed here from then on.</source>
        <translation>Noch ist kein Horoskop gespeichert.

Um eines zu behalten, die Geburtsdaten ausfüllen, auf Speichern tippen und ihm einen Namen geben; von da an steht es hier.</translation>
    </message>
</context>
<context>
    <name>FormScreen</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Birth data</source>
        <translation>Geburtsdaten</translation>
    </message>
    <message>
        <source>DATE OF BIRTH</source>
        <translation>GEBURTSDATUM</translation>
    </message>
    <message>
        <source>TIME OF BIRTH</source>
        <translation>GEBURTSZEIT</translation>
    </message>
    <message>
        <source>PLACE OF BIRTH</source>
        <translation>GEBURTSORT</translation>
    </message>
    <message>
        <source>Place of birth</source>
        <translation>Geburtsort</translation>
    </message>
    <message>
        <source>Clear the place</source>
        <translation>Ort löschen</translation>
    </message>
    <message>
        <source>Search for the place</source>
        <translation>Ort suchen</translation>
    </message>
    <message>
        <source>TIME ZONE AND POSITION</source>
        <translation>ZEITZONE UND POSITION</translation>
    </message>
    <message>
        <source>Zone, hours east</source>
        <translation>Zone, Stunden Ost</translation>
    </message>
    <message>
        <source>Daylight saving, hours</source>
        <translation>Sommerzeit, Stunden</translation>
    </message>
    <message>
        <source>Latitude, ° north</source>
        <translation>Breite, ° Nord</translation>
    </message>
    <message>
        <source>Longitude, ° east</source>
        <translation>Länge, ° Ost</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Tap to close</source>
        <translation>Zum Schließen tippen</translation>
    </message>
</context>
<context>
    <name>PopupPanel</name>
    <message>
        <source>Tap to close</source>
        <translation>Zum Schließen tippen</translation>
    </message>
    <message>
        <source>Tap to close · drag to read on</source>
        <translation>Zum Schließen tippen · zum Weiterlesen ziehen</translation>
    </message>
</context>
<context>
    <name>ReadingPanel</name>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
</context>
<context>
    <name>StartScreen</name>
    <message>
        <source>New chart</source>
        <translation>Neues Horoskop</translation>
    </message>
    <message>
        <source>View chart</source>
        <translation>Horoskop ansehen</translation>
    </message>
    <message>
        <source>Open a saved chart</source>
        <translation>Gespeichertes Horoskop öffnen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>TabBar</name>
    <message>
        <source>Signs</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Radix</translation>
    </message>
    <message>
        <source>Aspects</source>
        <translation>Aspekte</translation>
    </message>
    <message>
        <source>Transits</source>
        <translation>Transite</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
</context>
</TS>
