<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>kribbo::Einstellungen</name>
    <message>
        <source>Nicht gespeichert: %1 lässt sich nicht schreiben. Die Farbzeichen gelten bis zum Ende dieses Spiels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound an</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbzeichen auf Kugeln, Löchern und Öl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Zeichen je Farbe, gleich auf Kugel, Loch und Öl: Rot ein Kreis, Blau ein Kreuz, Gelb ein Dreieck.
Bleibt für den nächsten Start gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Level offen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Levelübersicht (L) öffnet jedes Level, nicht nur die gelösten und das nächste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprache der Fenster; gilt ab dem nächsten Start und bleibt gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten Start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht gespeichert: %1 lässt sich nicht schreiben.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kribbo::Hilfe</name>
    <message>
        <source>Farbzeichen an:
Rot Kreis, Blau Kreuz,
Gelb Dreieck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbzeichen aus; an mit
kribbo --einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
