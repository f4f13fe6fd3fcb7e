<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ChartScreen</name>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Keep</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Chart name</source>
        <translation>Nom du thème</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No chart is saved yet.

To keep one, fill in the birth data, tap Save and give it a name; it is listed here from then on.</source>
        <translation>Aucun thème n’est encore enregistré.

Pour en garder un, remplissez les données de naissance, touchez Enregistrer et donnez-lui un nom ; il figure ici dès lors.</translation>
    </message>
</context>
<context>
    <name>FormScreen</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Birth data</source>
        <translation>Données de naissance</translation>
    </message>
    <message>
        <source>DATE OF BIRTH</source>
        <translation>DATE DE NAISSANCE</translation>
    </message>
    <message>
        <source>TIME OF BIRTH</source>
        <translation>HEURE DE NAISSANCE</translation>
    </message>
    <message>
        <source>PLACE OF BIRTH</source>
        <translation>LIEU DE NAISSANCE</translation>
    </message>
    <message>
        <source>Place of birth</source>
        <translation>Lieu de naissance</translation>
    </message>
    <message>
        <source>Clear the place</source>
        <translation>Effacer le lieu</translation>
    </message>
    <message>
        <source>Search for the place</source>
        <translation>Chercher le lieu</translation>
    </message>
    <message>
        <source>TIME ZONE AND POSITION</source>
        <translation>FUSEAU HORAIRE ET POSITION</translation>
    </message>
    <message>
        <source>Zone, hours east</source>
        <translation>Fuseau, heures est</translation>
    </message>
    <message>
        <source>Daylight saving, hours</source>
        <translation>Heure d’été, heures</translation>
    </message>
    <message>
        <source>Latitude, ° north</source>
        <translation>Latitude, ° nord</translation>
    </message>
    <message>
        <source>Longitude, ° east</source>
        <translation>Longitude, ° est</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Tap to close</source>
        <translation>Touchez pour fermer</translation>
    </message>
</context>
<context>
    <name>PopupPanel</name>
    <message>
        <source>Tap to close</source>
        <translation>Touchez pour fermer</translation>
    </message>
    <message>
        <source>Tap to close · drag to read on</source>
        <translation>Touchez pour fermer · glissez pour lire la suite</translation>
    </message>
</context>
<context>
    <name>ReadingPanel</name>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
</context>
<context>
    <name>StartScreen</name>
    <message>
        <source>New chart</source>
        <translation>Nouveau thème</translation>
    </message>
    <message>
        <source>View chart</source>
        <translation>Voir le thème</translation>
    </message>
    <message>
        <source>Open a saved chart</source>
        <translation>Ouvrir un thème enregistré</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
</context>
<context>
    <name>TabBar</name>
    <message>
        <source>Signs</source>
        <translation>Signes</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Aspects</source>
        <translation>Aspects</translation>
    </message>
    <message>
        <source>Transits</source>
        <translation>Transits</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
</context>
</TS>
