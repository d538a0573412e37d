<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Berater</name>
    <message>
        <source>Hinweis wird gesucht …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sackgasse: %1 R࿌ktaste oder Strg+Z nimmt Züge zur࿌k.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Hinweis: Auf diesem Brett gibt es kein Ziel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Hinweis: Das System gibt keinen weiteren Ablauf für die Suche frei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinweis: der n์hste Schritt geht %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Von hier aus führt kein Weg mehr zur Lösung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Hinweis gefunden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Zeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Pr࿏ung lässt sich nicht starten: Das System gibt keinen weiteren Ablauf frei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 wird gepr࿏t …</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Kachel</name>
    <message>
        <source>Boden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>freies Feld. Die Figur geht darüber, Geschobenes rollt darauf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rote Kugel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird geschoben und versinkt im roten Loch. Muss weg, bevor das Ziel zählt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kugel: in ein Loch ihrer Farbe schieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blaue Kugel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird geschoben und versinkt im blauen Loch. Muss weg, bevor das Ziel zählt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gelbe Kugel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird geschoben und versinkt im gelben Loch. Muss weg, bevor das Ziel zählt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotes Loch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schluckt die rote Kugel; die Figur geht darüber, anderes kommt nicht hinein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loch: schluckt Kugeln seiner Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blaues Loch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schluckt die blaue Kugel; die Figur geht darüber, anderes kommt nicht hinein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gelbes Loch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schluckt die gelbe Kugel; die Figur geht darüber, anderes kommt nicht hinein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ziel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>betritt die Figur es, ist der Level gelöst, wenn keine Kugel, kein Stern, kein Apfel und keine unbesuchte Fahne mehr da ist und jeder Parkplatz eine Kiste hat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ziel: löst den Level, wenn alles erledigt ist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beamer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schickt die Figur zum nächsten Beamer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beamer: bringt dich zu einem anderen Beamer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kiste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird geschoben; jeder Parkplatz braucht eine.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kiste: auf jeden Parkplatz schieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startfeld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hier steht die Figur, wenn der Level beginnt. Im Spiel ist es Boden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>du: bewegst dich mit den Pfeiltasten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>steht die Figur darauf, legt sie ab dem nächsten Schritt auf freiem Boden eine Spur aus Kreisen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kreis: danach wird jedes freie Feld zum Kreis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mauer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hält die Figur und alles Geschobene auf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mauer: hier geht nichts durch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knopf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>solange etwas darauf steht, sind alle Falltüren offen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knopf: solange etwas darauf steht, sind die Falltüren offen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falltür</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zu wie eine Mauer; offen, solange etwas auf dem Knopf steht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotes Öl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eine Kugel, die darauf geschoben wird, wird rot; das Öl ist dann verbraucht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öl: färbt eine Kugel um</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blaues Öl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eine Kugel, die darauf geschoben wird, wird blau; das Öl ist dann verbraucht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gelbes Öl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eine Kugel, die darauf geschoben wird, wird gelb; das Öl ist dann verbraucht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parkplatz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hierher gehört eine Kiste, bevor das Ziel zählt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird nur auf freien Boden geschoben; landet er neben einem anderen Stern, verschwinden beide. Muss weg, bevor das Ziel zählt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stern: neben andere Sterne schieben, dann verschwinden sie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die Figur muss jede besuchen; zwei besuchte Fahnen bilden ein Paar und werden zu Mauern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahne: immer zwei nacheinander besuchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apfel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die Figur isst ihn; alle Äpfel müssen gegessen sein, bevor das Ziel zählt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apfel: aufessen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehende Fahne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahnenpaar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehfeld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kiste auf Parkplatz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>steht schon auf ihrem Parkplatz; wird sie weggeschoben, ist der Parkplatz wieder frei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kiste auf Parkplatz: steht schon richtig; weggeschoben, ist er wieder frei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start auf Parkplatz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hier steht die Figur, wenn der Level beginnt, auf einem Parkplatz, der noch eine Kiste braucht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start auf Parkplatz: du beginnst auf einem Parkplatz, der noch eine Kiste braucht</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Loeser</name>
    <message>
        <source>Gelöst.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlösbar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Lösung innerhalb der Zeitgrenze gefunden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Lösung innerhalb der Grenze für Stellungen gefunden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichergrenze erreicht: die Suche wurde ohne Lösung beendet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suche abgebrochen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Kugel auf %1 kann kein Loch ihrer Farbe mehr erreichen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Kugel auf %1 steckt fest und kann nie mehr bewegt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Figur kann die Kugel auf %1 nicht mehr erreichen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Figur kann den Apfel auf %1 nicht mehr erreichen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Fahne auf %1 kann nicht mehr aktiviert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Figur kann die Fahne auf %1 nicht mehr erreichen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Kiste auf %1 kann keinen freien Parkplatz mehr erreichen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pfeil</name>
    <message>
        <source>nach oben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nach rechts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nach unten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nach links</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Texte</name>
    <message>
        <source>Der Fortschritt lässt sich nicht speichern: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Spielstand lässt sich nicht speichern: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kribbo kann sich den zuletzt gespielten Levelsatz nicht merken: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Züge: %1   Schübe: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Züge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schübe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> – neuer Rekord!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiter bei Level %1, wo du aufgehört hast.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieser Geheimcode ist falsch – der Level beginnt von vorn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> – Level %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kribbo::Anzeige</name>
    <message>
        <source>Level %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Geheimcode für Level %1 ist:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Du hast alle Level gelöst!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK beginnt wieder bei Level 1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kribbo::EditorTasten</name>
    <message>
        <source>Zeichen einer Kachel (# $ x X @ + ...): Kachel wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maustaste halten und ziehen: mehrere Felder malen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeichnung ausprobieren (Spielfenster, &quot;Ende&quot; kehrt zurück)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F5 ausprobieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prüfen, ob der Level lösbar ist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F6 prüfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strg+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Malschritt zurücknehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strg+Z/Strg+Y zurück/vor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strg+Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Malschritt wiederholen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strg+Umschalt+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strg+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeichnung als Level-Text kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strg+V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level-Text oder Kisten-Level einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strg+V einfügen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
    <message>
        <source>Kribbo – Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tasten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprache: Einstellungen oder kribbo --sprache en</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kacheln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine beliebige Taste oder ein Klick schließt die Hilfe.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kribbo::Kribbo1</name>
    <message>
        <source>Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geheimcode eingeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ende</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUPER!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Du hast Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gelöst.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gib den Geheimcode ein, um bei einem bestimmten Level zu starten:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Von hier aus lässt sich das nicht schieben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Vorführung: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Vorführung: Das System gibt keinen weiteren Ablauf für die Suche frei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lösung wird gesucht …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Vorführung: Für diesen Level wurde keine Lösung gefunden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorführung: Schritt %1 von %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Ende)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Pause)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> – Tempo %1 von %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Leertaste Pause · ←/→ Schritt · Pos1/Ende · +/− Tempo · Eingabe übernehmen · Esc beenden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kribbo::Kribbo2</name>
    <message>
        <source>Kribbo Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vor dem Schließen des Editors sichern?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vor dem Laden von Level %1 sichern?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Level ist eingefügt (Strg+Z nimmt es zurück). Dabei:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level prüfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Taste: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nummer + Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Levelnummer eintippen, Enter sichert, Escape bricht ab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kribbo – Zeichnung ausprobieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unter dem Namen %1 ist schon ein anderer Level gesichert.
Soll Level %1 durch die Zeichnung ersetzt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1 löschen?
Die Datei Kribbo/%2 wird entfernt; die Zeichnung bleibt im Editor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die neue Zeichnung ist noch nicht gesichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Änderungen an Level %1 sind noch nicht gesichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kribbo::LevelListe</name>
    <message>
        <source>Level %1 ist noch gesperrt: löse erst Level %2 oder tippe seinen Geheimcode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Levelübersicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  (%2 von %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In diesem Levelsatz gibt es keine Level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gesperrt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Züge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schübe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gelöst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geheimcode getippt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>noch nicht gelöst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pfeiltasten, Bild auf/ab, Pos1/Ende: wählen · Eingabe: spielen · Tab: anderer Levelsatz · Esc: zurück zum Spiel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kribbo::Tasten</name>
    <message>
        <source>Spiel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erfolgsmeldung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tastenfeld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pfeiltasten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figur drehen und bewegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strg+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neu: Level von vorn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strg+G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geheimcode eingeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strg+Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ende</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rücktaste, Strg+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zug zurücknehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strg+Y, Strg+Umschalt+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zug wiederholen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinweis: nächster Schritt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Levelübersicht: Level und Levelsätze wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lösung vorführen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingabe, Leertaste, Esc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK: weiter zum nächsten Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 bis 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ziffer tippen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rücktaste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letzte Ziffer löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK: Geheimcode prüfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tastenfeld schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diese Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vollbild an und aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vollbild verlassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strg+Plus, Strg+Minus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenster größer, kleiner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strg+0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größe passend zum Bildschirm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
