<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Ablage</name>
    <message>
        <source>Die Datei %1 (%2) ist nicht zu gebrauchen: %3. </source>
        <translation>The file %1 (%2) cannot be used: %3. </translation>
    </message>
    <message>
        <source>Sie liegt jetzt unter %1 daneben; %2</source>
        <translation>It now lies beside it as %1; %2</translation>
    </message>
    <message>
        <source>Sie lässt sich nicht beiseitelegen (%1) und bleibt, wie sie ist; %2</source>
        <translation>It cannot be put aside (%1) and stays as it is; %2</translation>
    </message>
    <message>
        <source> Was in dieser Sitzung erreicht wird, wird nicht gespeichert.</source>
        <translation> What you achieve in this session will not be saved.</translation>
    </message>
    <message>
        <source>zu viele beiseitegelegte Dateien</source>
        <translation>too many files put aside</translation>
    </message>
    <message>
        <source>sie lässt sich nicht lesen (%1)</source>
        <translation>it cannot be read (%1)</translation>
    </message>
    <message>
        <source>Die Fortschrittsdatei %1 stammt %2. Sie bleibt unverändert; was in dieser Sitzung erreicht wird, wird nicht gespeichert.</source>
        <translation>The progress file %1 comes %2. It stays unchanged; what you achieve in this session will not be saved.</translation>
    </message>
    <message>
        <source>Fortschritt im Levelsatz %1</source>
        <translation>progress in the level set %1</translation>
    </message>
    <message>
        <source>der Fortschritt beginnt neu.</source>
        <translation>your progress starts afresh.</translation>
    </message>
    <message>
        <source>Der Spielstand %1 stammt %2. Er bleibt unverändert; das Spiel beginnt ohne ihn, und beim Beenden wird er nicht überschrieben.</source>
        <translation>The saved game %1 comes %2. It stays unchanged; the game starts without it and will not overwrite it when it ends.</translation>
    </message>
    <message>
        <source>er gehört zum Levelsatz „%1“</source>
        <translation>it belongs to the level set “%1”</translation>
    </message>
    <message>
        <source>Spielstand im Levelsatz %1</source>
        <translation>saved game in the level set %1</translation>
    </message>
    <message>
        <source>das Spiel beginnt ohne ihn.</source>
        <translation>the game starts without it.</translation>
    </message>
    <message>
        <source>ein Name mit Zeilenumbruch</source>
        <translation>a name with a line break</translation>
    </message>
</context>
<context>
    <name>Berater</name>
    <message>
        <source>Hinweis wird gesucht …</source>
        <translation>Looking for a hint …</translation>
    </message>
    <message>
        <source>Kein Hinweis: Auf diesem Brett gibt es kein Ziel.</source>
        <translation>No hint: this board has no goal.</translation>
    </message>
    <message>
        <source>Kein Hinweis: Das System gibt keinen weiteren Ablauf für die Suche frei.</source>
        <translation>No hint: the system grants no further thread for the search.</translation>
    </message>
    <message>
        <source>Von hier aus führt kein Weg mehr zur Lösung.</source>
        <translation>From here no way leads to the solution any more.</translation>
    </message>
    <message>
        <source>Kein Hinweis gefunden: %1</source>
        <translation>No hint found: %1</translation>
    </message>
    <message>
        <source>Die Zeichnung</source>
        <translation>The drawing</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>Sackgasse: %1 Rücktaste oder Strg+Z nimmt Züge zurück.</source>
        <translation>Dead end: %1 Backspace or Ctrl+Z takes moves back.</translation>
    </message>
    <message>
        <source>Die Prüfung lässt sich nicht starten: Das System gibt keinen weiteren Ablauf frei.</source>
        <translation>The check cannot start: the system grants no further thread.</translation>
    </message>
    <message>
        <source>%1 wird geprüft …</source>
        <translation>Checking %1 …</translation>
    </message>
    <message>
        <source>rote Kugel</source>
        <translation>red ball</translation>
    </message>
    <message>
        <source>blaue Kugel</source>
        <translation>blue ball</translation>
    </message>
    <message>
        <source>gelbe Kugel</source>
        <translation>yellow ball</translation>
    </message>
    <message>
        <source>markierte Kiste</source>
        <translation>marked box</translation>
    </message>
    <message>
        <source>markierten Apfel</source>
        <translation>marked apple</translation>
    </message>
    <message>
        <source>markierte Fahne</source>
        <translation>marked flag</translation>
    </message>
</context>
<context>
    <name>Datenordner</name>
    <message>
        <source>Das ist eine Datei, kein Ordner</source>
        <translation>This is a file, not a folder</translation>
    </message>
    <message>
        <source>  … und %1 weitere</source>
        <translation>  … and %1 more</translation>
    </message>
    <message>
        <source>Kribbo spielt diesmal die mitgelieferten Level aus %1.</source>
        <translation>This time Kribbo plays the shipped levels from %1.</translation>
    </message>
    <message>
        <source>Kribbo findet keinen Datenordner: weder HOME noch XDG_DATA_HOME ist gesetzt.</source>
        <translation>Kribbo finds no data folder: neither HOME nor XDG_DATA_HOME is set.</translation>
    </message>
    <message>
        <source>Der Editor arbeitet im aktuellen Ordner.</source>
        <translation>The editor works in the current folder.</translation>
    </message>
    <message>
        <source>Der Datenordner %1 lässt sich nicht einrichten oder auf den neuen Stand bringen:</source>
        <translation>The data folder %1 cannot be set up or brought up to date:</translation>
    </message>
    <message>
        <source>Kribbo hat keine Level gefunden.</source>
        <translation>Kribbo found no levels.</translation>
    </message>
    <message>
        <source>Gesucht in:</source>
        <translation>Looked in:</translation>
    </message>
    <message>
        <source>Das Spiel beginnt mit einem leeren Spielfeld.</source>
        <translation>The game begins with an empty board.</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>Der Ordner &quot;%1&quot; fehlt.</source>
        <translation>The folder &quot;%1&quot; is missing.</translation>
    </message>
    <message>
        <source>Der Level kann nicht ausprobiert werden: Der Ordner %1 lässt sich nicht anlegen.
Grund: %2</source>
        <translation>The level cannot be tried: the folder %1 cannot be made.
Reason: %2</translation>
    </message>
    <message>
        <source>Der Level kann nicht ausprobiert werden.
Datei: %1
Grund: %2</source>
        <translation>The level cannot be tried.
File: %1
Reason: %2</translation>
    </message>
    <message>
        <source>Der Level kann nicht ausprobiert werden: Im Ordner für temporäre Dateien (%1) lässt sich kein Ordner anlegen.
Grund: %2</source>
        <translation>The level cannot be tried: no folder can be made in the folder for temporary files (%1).
Reason: %2</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>%1 wurde nicht geladen: %2</source>
        <translation>%1 was not loaded: %2</translation>
    </message>
    <message>
        <source>%1 wurde nicht geladen.
Datei: %2
Grund: %3</source>
        <translation>%1 was not loaded.
File: %2
Reason: %3</translation>
    </message>
    <message>
        <source>%1 wurde nicht gesichert: Ein Levelname besteht nur aus Ziffern.</source>
        <translation>%1 was not saved: a level&apos;s name is made of digits only.</translation>
    </message>
    <message>
        <source>%1 wurde nicht gesichert: %2</source>
        <translation>%1 was not saved: %2</translation>
    </message>
    <message>
        <source>%1 wurde nicht gesichert.
Datei: %2
Grund: %3</source>
        <translation>%1 was not saved.
File: %2
Reason: %3</translation>
    </message>
    <message>
        <source>%1 wurde gesichert (%2), aber die Zusatzdatei %3 wurde nicht geschrieben.</source>
        <translation>%1 was saved (%2), but the side file %3 was not written.</translation>
    </message>
    <message>
        <source>
Grund: </source>
        <translation>
Reason: </translation>
    </message>
    <message>
        <source>Die Levelnummer %1 ist größer als 2147483647.</source>
        <translation>The level number %1 is larger than 2147483647.</translation>
    </message>
    <message>
        <source>Level %1 wurde nicht gelöscht.
Datei: %2
Grund: %3</source>
        <translation>Level %1 was not deleted.
File: %2
Reason: %3</translation>
    </message>
    <message>
        <source>Die Levelliste kann nicht gelesen werden: %1
Ohne ihn kann kein Level gesichert oder geladen werden.</source>
        <translation>The level list cannot be read: %1
Without that folder no level can be saved or loaded.</translation>
    </message>
    <message>
        <source>Die Levelliste kann nicht gelesen werden.
Ordner: %1
Grund: %2</source>
        <translation>The level list cannot be read.
Folder: %1
Reason: %2</translation>
    </message>
</context>
<context>
    <name>Fehler</name>
    <message>
        <source>Datei oder Ordner nicht gefunden</source>
        <translation>No such file or folder</translation>
    </message>
    <message>
        <source>Zugriff verweigert</source>
        <translation>Access denied</translation>
    </message>
    <message>
        <source>Vorgang nicht erlaubt</source>
        <translation>Operation not permitted</translation>
    </message>
    <message>
        <source>Das Dateisystem ist schreibgeschützt</source>
        <translation>The file system is read-only</translation>
    </message>
    <message>
        <source>Kein Platz mehr auf dem Datenträger</source>
        <translation>No space left on the device</translation>
    </message>
    <message>
        <source>Speicherkontingent überschritten</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß</source>
        <translation>The file is too large</translation>
    </message>
    <message>
        <source>Das ist ein Ordner, keine Datei</source>
        <translation>That is a folder, not a file</translation>
    </message>
    <message>
        <source>Ein Teil des Pfads ist kein Ordner</source>
        <translation>A part of the path is not a folder</translation>
    </message>
    <message>
        <source>Der Dateiname ist zu lang</source>
        <translation>The file name is too long</translation>
    </message>
    <message>
        <source>Die Datei wird gerade benutzt</source>
        <translation>The file is in use</translation>
    </message>
    <message>
        <source>Ein-/Ausgabefehler beim Zugriff auf den Datenträger</source>
        <translation>Input/output error on the device</translation>
    </message>
    <message>
        <source>Zu viele symbolische Verknüpfungen</source>
        <translation>Too many symbolic links</translation>
    </message>
    <message>
        <source>Zu viele offene Dateien</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Das Gerät gibt es nicht</source>
        <translation>No such device</translation>
    </message>
    <message>
        <source>Die Datei gibt es schon</source>
        <translation>The file exists already</translation>
    </message>
    <message>
        <source>Über Dateisystemgrenzen hinweg nicht möglich</source>
        <translation>Not possible across file systems</translation>
    </message>
    <message>
        <source>Nicht genug Speicher</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <source>Ungültiges Argument</source>
        <translation>Invalid argument</translation>
    </message>
    <message>
        <source>Der Ordner ist nicht leer</source>
        <translation>The folder is not empty</translation>
    </message>
</context>
<context>
    <name>Fortschrittsdatei</name>
    <message>
        <source>Zeile %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>keine Fortschrittsdatei von Kribbo</source>
        <translation>not a Kribbo progress file</translation>
    </message>
    <message>
        <source>unlesbare Versionsnummer</source>
        <translation>unreadable version number</translation>
    </message>
    <message>
        <source>von einer neueren Kribbo-Version (Format %1)</source>
        <translation>from a newer version of Kribbo (format %1)</translation>
    </message>
    <message>
        <source>„zuletzt“ braucht eine Levelnummer</source>
        <translation>“zuletzt” needs a level number</translation>
    </message>
    <message>
        <source>unbekanntes Wort „%1“</source>
        <translation>unknown word “%1”</translation>
    </message>
    <message>
        <source>„level“ braucht eine Levelnummer von 1 bis 32767</source>
        <translation>“level” needs a level number from 1 to 32767</translation>
    </message>
    <message>
        <source>Level %1 steht zweimal da</source>
        <translation>level %1 appears twice</translation>
    </message>
    <message>
        <source>„%1“ braucht eine Anzahl und passende Tasten aus U, R, D, L</source>
        <translation>“%1” needs a count and matching keys from U, R, D, L</translation>
    </message>
</context>
<context>
    <name>Hinweis</name>
    <message>
        <source>rote Kugel</source>
        <translation>red ball</translation>
    </message>
    <message>
        <source>blaue Kugel</source>
        <translation>blue ball</translation>
    </message>
    <message>
        <source>gelbe Kugel</source>
        <translation>yellow ball</translation>
    </message>
    <message>
        <source>Hinweis 3 von 3: Der nächste Schritt geht %1.</source>
        <translation>Hint 3 of 3: the next step goes %1.</translation>
    </message>
    <message>
        <source>Hinweis 1 von 3: Als Nächstes wird die markierte Kiste geschoben. H zeigt mehr.</source>
        <translation>Hint 1 of 3: next, the marked box is pushed. H shows more.</translation>
    </message>
    <message>
        <source>Hinweis 1 von 3: Als Nächstes wird die markierte %1 geschoben. H zeigt mehr.</source>
        <translation>Hint 1 of 3: next, the marked %1 is pushed. H shows more.</translation>
    </message>
    <message>
        <source>Hinweis 1 von 3: Als Nächstes wird der markierte Stern geschoben. H zeigt mehr.</source>
        <translation>Hint 1 of 3: next, the marked star is pushed. H shows more.</translation>
    </message>
    <message>
        <source>Hinweis 1 von 3: Als Nächstes isst die Figur den markierten Apfel. H zeigt mehr.</source>
        <translation>Hint 1 of 3: next, the figure eats the marked apple. H shows more.</translation>
    </message>
    <message>
        <source>Hinweis 1 von 3: Als Nächstes besucht die Figur die markierte Fahne. H zeigt mehr.</source>
        <translation>Hint 1 of 3: next, the figure visits the marked flag. H shows more.</translation>
    </message>
    <message>
        <source>Hinweis 1 von 3: Als Nächstes geht die Figur ins Ziel. H zeigt mehr.</source>
        <translation>Hint 1 of 3: next, the figure walks into the goal. H shows more.</translation>
    </message>
    <message>
        <source>Hinweis 1 von 3: Als Nächstes geht die Figur vom markierten Kreis los und legt ihre Spur. H zeigt mehr.</source>
        <translation>Hint 1 of 3: next, the figure sets off from the marked circle and lays its trail. H shows more.</translation>
    </message>
    <message>
        <source>Hinweis 1 von 3: Als Nächstes zieht die Figur ihre Spur über das markierte Feld. H zeigt mehr.</source>
        <translation>Hint 1 of 3: next, the figure draws its trail across the marked field. H shows more.</translation>
    </message>
    <message>
        <source>Hinweis 1 von 3: Als Nächstes geht die Figur auf das markierte Feld. H zeigt mehr.</source>
        <translation>Hint 1 of 3: next, the figure walks onto the marked field. H shows more.</translation>
    </message>
    <message>
        <source>Hinweis 2 von 3: Die Kiste verschwindet im markierten Feld. H zeigt den nächsten Schritt.</source>
        <translation>Hint 2 of 3: the box vanishes in the marked field. H shows the next step.</translation>
    </message>
    <message>
        <source>Hinweis 2 von 3: Die Kiste kommt bis zum markierten Feld. H zeigt den nächsten Schritt.</source>
        <translation>Hint 2 of 3: the box goes as far as the marked field. H shows the next step.</translation>
    </message>
    <message>
        <source>Hinweis 2 von 3: Die Kugel versinkt im markierten Feld. H zeigt den nächsten Schritt.</source>
        <translation>Hint 2 of 3: the ball sinks in the marked field. H shows the next step.</translation>
    </message>
    <message>
        <source>Hinweis 2 von 3: Die Kugel kommt bis zum markierten Feld. H zeigt den nächsten Schritt.</source>
        <translation>Hint 2 of 3: the ball goes as far as the marked field. H shows the next step.</translation>
    </message>
    <message>
        <source>Hinweis 2 von 3: Der Stern kommt bis zum markierten Feld und verschwindet dort mit seinem Nachbarn. H zeigt den nächsten Schritt.</source>
        <translation>Hint 2 of 3: the star goes as far as the marked field and vanishes there with its neighbour. H shows the next step.</translation>
    </message>
    <message>
        <source>Hinweis 2 von 3: Der Stern kommt bis zum markierten Feld. H zeigt den nächsten Schritt.</source>
        <translation>Hint 2 of 3: the star goes as far as the marked field. H shows the next step.</translation>
    </message>
    <message>
        <source>Hinweis 2 von 3: Der Apfel bleibt liegen, die Figur holt ihn sich. H zeigt den nächsten Schritt.</source>
        <translation>Hint 2 of 3: the apple stays where it is; the figure goes to get it. H shows the next step.</translation>
    </message>
    <message>
        <source>Hinweis 2 von 3: Die Fahne bleibt stehen, die Figur geht zu ihr. H zeigt den nächsten Schritt.</source>
        <translation>Hint 2 of 3: the flag stays where it is; the figure walks to it. H shows the next step.</translation>
    </message>
    <message>
        <source>Hinweis 2 von 3: Das Ziel ist das markierte Feld. H zeigt den nächsten Schritt.</source>
        <translation>Hint 2 of 3: the goal is the marked field. H shows the next step.</translation>
    </message>
    <message>
        <source>Hinweis 2 von 3: Die Spur führt bis zum markierten Feld. H zeigt den nächsten Schritt.</source>
        <translation>Hint 2 of 3: the trail leads as far as the marked field. H shows the next step.</translation>
    </message>
    <message>
        <source>Hinweis 2 von 3: Die Figur geht auf das markierte Feld. H zeigt den nächsten Schritt.</source>
        <translation>Hint 2 of 3: the figure walks onto the marked field. H shows the next step.</translation>
    </message>
</context>
<context>
    <name>Kachel</name>
    <message>
        <source>Boden</source>
        <translation>Floor</translation>
    </message>
    <message>
        <source>freies Feld. Die Figur geht darüber, Geschobenes rollt darauf.</source>
        <translation>free field. The figure walks over it, pushed things roll on it.</translation>
    </message>
    <message>
        <source>Rote Kugel</source>
        <translation>Red ball</translation>
    </message>
    <message>
        <source>wird geschoben und versinkt im roten Loch. Muss weg, bevor das Ziel zählt.</source>
        <translation>is pushed and sinks into the red hole. Must be gone before the goal counts.</translation>
    </message>
    <message>
        <source>Kugel: in ein Loch ihrer Farbe schieben</source>
        <translation>Ball: push it into a hole of its colour</translation>
    </message>
    <message>
        <source>Blaue Kugel</source>
        <translation>Blue ball</translation>
    </message>
    <message>
        <source>wird geschoben und versinkt im blauen Loch. Muss weg, bevor das Ziel zählt.</source>
        <translation>is pushed and sinks into the blue hole. Must be gone before the goal counts.</translation>
    </message>
    <message>
        <source>Gelbe Kugel</source>
        <translation>Yellow ball</translation>
    </message>
    <message>
        <source>wird geschoben und versinkt im gelben Loch. Muss weg, bevor das Ziel zählt.</source>
        <translation>is pushed and sinks into the yellow hole. Must be gone before the goal counts.</translation>
    </message>
    <message>
        <source>Rotes Loch</source>
        <translation>Red hole</translation>
    </message>
    <message>
        <source>schluckt die rote Kugel; die Figur geht darüber, anderes kommt nicht hinein.</source>
        <translation>swallows the red ball; the figure walks over it, nothing else goes in.</translation>
    </message>
    <message>
        <source>Loch: schluckt Kugeln seiner Farbe</source>
        <translation>Hole: swallows balls of its colour</translation>
    </message>
    <message>
        <source>Blaues Loch</source>
        <translation>Blue hole</translation>
    </message>
    <message>
        <source>schluckt die blaue Kugel; die Figur geht darüber, anderes kommt nicht hinein.</source>
        <translation>swallows the blue ball; the figure walks over it, nothing else goes in.</translation>
    </message>
    <message>
        <source>Gelbes Loch</source>
        <translation>Yellow hole</translation>
    </message>
    <message>
        <source>schluckt die gelbe Kugel; die Figur geht darüber, anderes kommt nicht hinein.</source>
        <translation>swallows the yellow ball; the figure walks over it, nothing else goes in.</translation>
    </message>
    <message>
        <source>Ziel</source>
        <translation>Goal</translation>
    </message>
    <message>
        <source>betritt die Figur es, ist der Level gelöst, wenn keine Kugel, kein Stern, kein Apfel und keine unbesuchte Fahne mehr da ist und jeder Parkplatz eine Kiste hat.</source>
        <translation>when the figure steps on it, the level is solved if no ball, no star, no apple and no unvisited flag is left and every parking place has a box.</translation>
    </message>
    <message>
        <source>Ziel: löst den Level, wenn alles erledigt ist</source>
        <translation>Goal: solves the level when all is done</translation>
    </message>
    <message>
        <source>Beamer</source>
        <translation>Beamer</translation>
    </message>
    <message>
        <source>schickt die Figur zum nächsten Beamer.</source>
        <translation>sends the figure to the next beamer.</translation>
    </message>
    <message>
        <source>Beamer: bringt dich zu einem anderen Beamer</source>
        <translation>Beamer: takes you to another beamer</translation>
    </message>
    <message>
        <source>Kiste</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>wird geschoben; jeder Parkplatz braucht eine.</source>
        <translation>is pushed; every parking place needs one.</translation>
    </message>
    <message>
        <source>Kiste: auf jeden Parkplatz schieben (Häkchen: steht dort)</source>
        <translation>Box: push one onto every parking place (tick: it stands there)</translation>
    </message>
    <message>
        <source>Startfeld</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>hier steht die Figur, wenn der Level beginnt. Im Spiel ist es Boden.</source>
        <translation>the figure stands here when the level begins. In the game it is floor.</translation>
    </message>
    <message>
        <source>du: bewegst dich mit den Pfeiltasten</source>
        <translation>you: move with the arrow keys</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>steht die Figur darauf, legt sie ab dem nächsten Schritt auf freiem Boden eine Spur aus Kreisen.</source>
        <translation>once the figure stands on it, from the next step on it lays a trail of circles on free floor.</translation>
    </message>
    <message>
        <source>Kreis: danach wird jedes freie Feld zum Kreis</source>
        <translation>Circle: after it every free field becomes a circle</translation>
    </message>
    <message>
        <source>Mauer</source>
        <translation>Wall</translation>
    </message>
    <message>
        <source>hält die Figur und alles Geschobene auf.</source>
        <translation>stops the figure and everything pushed.</translation>
    </message>
    <message>
        <source>Mauer: hier geht nichts durch</source>
        <translation>Wall: nothing gets through</translation>
    </message>
    <message>
        <source>Knopf</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>solange etwas darauf steht, sind alle Falltüren offen.</source>
        <translation>while something stands on it, all trapdoors are open.</translation>
    </message>
    <message>
        <source>Knopf: solange etwas darauf steht, sind die Falltüren offen</source>
        <translation>Button: while something stands on it, the trapdoors are open</translation>
    </message>
    <message>
        <source>Falltür</source>
        <translation>Trapdoor</translation>
    </message>
    <message>
        <source>zu wie eine Mauer; offen, solange etwas auf dem Knopf steht.</source>
        <translation>closed like a wall; open while something stands on the button.</translation>
    </message>
    <message>
        <source>Rotes Öl</source>
        <translation>Red oil</translation>
    </message>
    <message>
        <source>eine Kugel, die darauf geschoben wird, wird rot; das Öl ist dann verbraucht.</source>
        <translation>a ball pushed onto it turns red; the oil is then used up.</translation>
    </message>
    <message>
        <source>Öl: färbt eine Kugel um</source>
        <translation>Oil: changes a ball&apos;s colour</translation>
    </message>
    <message>
        <source>Blaues Öl</source>
        <translation>Blue oil</translation>
    </message>
    <message>
        <source>eine Kugel, die darauf geschoben wird, wird blau; das Öl ist dann verbraucht.</source>
        <translation>a ball pushed onto it turns blue; the oil is then used up.</translation>
    </message>
    <message>
        <source>Gelbes Öl</source>
        <translation>Yellow oil</translation>
    </message>
    <message>
        <source>eine Kugel, die darauf geschoben wird, wird gelb; das Öl ist dann verbraucht.</source>
        <translation>a ball pushed onto it turns yellow; the oil is then used up.</translation>
    </message>
    <message>
        <source>Parkplatz</source>
        <translation>Parking place</translation>
    </message>
    <message>
        <source>hierher gehört eine Kiste, bevor das Ziel zählt.</source>
        <translation>a box belongs here before the goal counts.</translation>
    </message>
    <message>
        <source>Stern</source>
        <translation>Star</translation>
    </message>
    <message>
        <source>wird nur auf freien Boden geschoben; landet er neben einem anderen Stern, verschwinden beide. Muss weg, bevor das Ziel zählt.</source>
        <translation>is pushed onto free floor only; when it lands next to another star, both vanish. Must be gone before the goal counts.</translation>
    </message>
    <message>
        <source>Stern: neben andere Sterne schieben, dann verschwinden sie</source>
        <translation>Star: push it next to other stars, then they vanish</translation>
    </message>
    <message>
        <source>Fahne</source>
        <translation>Flag</translation>
    </message>
    <message>
        <source>die Figur muss jede besuchen; zwei besuchte Fahnen bilden ein Paar und werden zu Mauern.</source>
        <translation>the figure must visit each; two visited flags make a pair and turn into walls.</translation>
    </message>
    <message>
        <source>Fahne: immer zwei nacheinander besuchen</source>
        <translation>Flag: always visit two in a row</translation>
    </message>
    <message>
        <source>Apfel</source>
        <translation>Apple</translation>
    </message>
    <message>
        <source>die Figur isst ihn; alle Äpfel müssen gegessen sein, bevor das Ziel zählt.</source>
        <translation>the figure eats it; all apples must be eaten before the goal counts.</translation>
    </message>
    <message>
        <source>Apfel: aufessen</source>
        <translation>Apple: eat it up</translation>
    </message>
    <message>
        <source>Drehende Fahne</source>
        <translation>Turning flag</translation>
    </message>
    <message>
        <source>Fahnenpaar</source>
        <translation>Flag pair</translation>
    </message>
    <message>
        <source>Drehfeld</source>
        <translation>Turning field</translation>
    </message>
    <message>
        <source>Kiste auf Parkplatz</source>
        <translation>Box on parking place</translation>
    </message>
    <message>
        <source>steht schon auf ihrem Parkplatz; wird sie weggeschoben, ist der Parkplatz wieder frei.</source>
        <translation>already stands on its parking place; pushed away, the place is free again.</translation>
    </message>
    <message>
        <source>Kiste auf Parkplatz: steht schon richtig; weggeschoben, ist er wieder frei</source>
        <translation>Box on parking place: already right; pushed away, the place is free again</translation>
    </message>
    <message>
        <source>Start auf Parkplatz</source>
        <translation>Start on parking place</translation>
    </message>
    <message>
        <source>hier steht die Figur, wenn der Level beginnt, auf einem Parkplatz, der noch eine Kiste braucht.</source>
        <translation>the figure stands here when the level begins, on a parking place that still needs a box.</translation>
    </message>
    <message>
        <source>Start auf Parkplatz: du beginnst auf einem Parkplatz, der noch eine Kiste braucht</source>
        <translation>Start on parking place: you begin on a parking place that still needs a box</translation>
    </message>
</context>
<context>
    <name>Kacheln</name>
    <message>
        <source>KNOPF</source>
        <translation>PUSH</translation>
    </message>
    <message>
        <source>KISTE</source>
        <translation>BOX</translation>
    </message>
</context>
<context>
    <name>Loeser</name>
    <message>
        <source>Gelöst.</source>
        <translation>Solved.</translation>
    </message>
    <message>
        <source>Unlösbar.</source>
        <translation>Unsolvable.</translation>
    </message>
    <message>
        <source>Keine Lösung innerhalb der Zeitgrenze gefunden.</source>
        <translation>No solution found within the time limit.</translation>
    </message>
    <message>
        <source>Keine Lösung innerhalb der Grenze für Stellungen gefunden.</source>
        <translation>No solution found within the limit for positions.</translation>
    </message>
    <message>
        <source>Speichergrenze erreicht: die Suche wurde ohne Lösung beendet.</source>
        <translation>Memory limit reached: the search ended without a solution.</translation>
    </message>
    <message>
        <source>Suche abgebrochen.</source>
        <translation>Search cancelled.</translation>
    </message>
    <message>
        <source>Die Kugel auf %1 kann kein Loch ihrer Farbe mehr erreichen.</source>
        <translation>The ball at %1 can no longer reach a hole of its colour.</translation>
    </message>
    <message>
        <source>Die Kugel auf %1 steckt fest und kann nie mehr bewegt werden.</source>
        <translation>The ball at %1 is stuck and can never be moved again.</translation>
    </message>
    <message>
        <source>Die Figur kann die Kugel auf %1 nicht mehr erreichen.</source>
        <translation>The figure can no longer reach the ball at %1.</translation>
    </message>
    <message>
        <source>Die Figur kann den Apfel auf %1 nicht mehr erreichen.</source>
        <translation>The figure can no longer reach the apple at %1.</translation>
    </message>
    <message>
        <source>Die Fahne auf %1 kann nicht mehr aktiviert werden.</source>
        <translation>The flag at %1 can no longer be activated.</translation>
    </message>
    <message>
        <source>Die Figur kann die Fahne auf %1 nicht mehr erreichen.</source>
        <translation>The figure can no longer reach the flag at %1.</translation>
    </message>
    <message>
        <source>Die Kiste auf %1 kann keinen freien Parkplatz mehr erreichen.</source>
        <translation>The box at %1 can no longer reach a free parking place.</translation>
    </message>
</context>
<context>
    <name>Pfeil</name>
    <message>
        <source>nach oben</source>
        <translation>up</translation>
    </message>
    <message>
        <source>nach rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <source>nach unten</source>
        <translation>down</translation>
    </message>
    <message>
        <source>nach links</source>
        <translation>left</translation>
    </message>
</context>
<context>
    <name>Pruefung</name>
    <message>
        <source>Kein Startfeld (Code 10 oder 26): das Spiel zeigt das Ersatzbrett.</source>
        <translation>No start (code 10 or 26): the game shows the fallback board.</translation>
    </message>
    <message>
        <source>Startfeld in Zelle (1,1): das Spiel zeigt das Ersatzbrett.</source>
        <translation>Start in cell (1,1): the game shows the fallback board.</translation>
    </message>
    <message>
        <source>Zelle (1,1) ist im Spiel leer (Code %1): das Spiel zeigt das Ersatzbrett.</source>
        <translation>Cell (1,1) is empty in the game (code %1): the game shows the fallback board.</translation>
    </message>
    <message>
        <source>Kein Ziel (Code 7): der Level kann nicht gelöst werden.</source>
        <translation>No goal (code 7): the level cannot be solved.</translation>
    </message>
    <message>
        <source>Randzelle ist</source>
        <translation>edge cell is</translation>
    </message>
    <message>
        <source>Randzellen sind</source>
        <translation>edge cells are</translation>
    </message>
    <message>
        <source> keine Mauer: </source>
        <translation> not a wall: </translation>
    </message>
    <message>
        <source>Zelle mit Code</source>
        <translation>cell with a code</translation>
    </message>
    <message>
        <source>Zellen mit Codes</source>
        <translation>cells with codes</translation>
    </message>
    <message>
        <source> außerhalb %1: </source>
        <translation> outside %1: </translation>
    </message>
    <message>
        <source>%1 Fahnen: nur zwei bilden ein Paar, jede weitere bleibt stehen und der Level ist nie gelöst.</source>
        <translation>%1 flags: only two make a pair, every other one stays and the level is never solved.</translation>
    </message>
    <message>
        <source>%1 Startfelder: das letzte (rechts, dann unten) gilt.</source>
        <translation>%1 starts: the last one (right, then down) counts.</translation>
    </message>
    <message>
        <source>Nur eine Fahne: sie dreht sich, bis der Level endet.</source>
        <translation>Only one flag: it turns until the level ends.</translation>
    </message>
    <message>
        <source>Unlösbar: %1</source>
        <translation>Unsolvable: %1</translation>
    </message>
    <message>
        <source>Stellung</source>
        <translation>position</translation>
    </message>
    <message>
        <source>Stellungen</source>
        <translation>positions</translation>
    </message>
    <message>
        <source>Speichergrenze des Lösers erreicht, bevor eine Lösung gefunden war (%1).</source>
        <translation>The solver&apos;s memory limit was reached before a solution was found (%1).</translation>
    </message>
    <message>
        <source>Keine Lösung innerhalb der Grenzen des Lösers gefunden (%1).</source>
        <translation>No solution found within the solver&apos;s limits (%1).</translation>
    </message>
    <message>
        <source>Unlösbar: keine Folge von Zügen erreicht das Ziel (%1 durchsucht).</source>
        <translation>Unsolvable: no sequence of moves reaches the goal (%1 searched).</translation>
    </message>
    <message>
        <source>%1 ist spielbar.
Kürzeste Lösung: %2</source>
        <translation>%1 is playable.
Shortest solution: %2</translation>
    </message>
    <message>
        <source>Zug</source>
        <translation>move</translation>
    </message>
    <message>
        <source>Züge</source>
        <translation>moves</translation>
    </message>
    <message>
        <source>%1: Innerhalb der Grenzen des Lösers wurde keine Lösung gefunden; ob es eine gibt, bleibt offen.</source>
        <translation>%1: no solution was found within the solver&apos;s limits; whether there is one stays open.</translation>
    </message>
    <message>
        <source>%1 hat keine Fehler.</source>
        <translation>%1 has no faults.</translation>
    </message>
    <message>
        <source>%1 ist so nicht spielbar:</source>
        <translation>%1 cannot be played like this:</translation>
    </message>
    <message>
        <source>

Hinweise:</source>
        <translation>

Notes:</translation>
    </message>
</context>
<context>
    <name>Spielstanddatei</name>
    <message>
        <source>kein Spielstand von Kribbo</source>
        <translation>not a Kribbo saved game</translation>
    </message>
    <message>
        <source>unlesbare Versionsnummer</source>
        <translation>unreadable version number</translation>
    </message>
    <message>
        <source>von einer neueren Kribbo-Version (Format %1)</source>
        <translation>from a newer version of Kribbo (format %1)</translation>
    </message>
    <message>
        <source>die Datei ist unvollständig oder zu lang</source>
        <translation>the file is incomplete or too long</translation>
    </message>
    <message>
        <source>die Prüfsumme stimmt nicht: die Datei ist beschädigt</source>
        <translation>the checksum does not match: the file is damaged</translation>
    </message>
    <message>
        <source>unlesbare Zahl von Schritten</source>
        <translation>unreadable number of steps</translation>
    </message>
    <message>
        <source>Schritt %1 ist unlesbar</source>
        <translation>step %1 is unreadable</translation>
    </message>
    <message>
        <source>Schritt %1 enthält Werte außerhalb des Spielfelds</source>
        <translation>step %1 holds values outside the board</translation>
    </message>
    <message>
        <source>nach dem letzten Schritt folgen noch Daten</source>
        <translation>more data follows the last step</translation>
    </message>
</context>
<context>
    <name>Texte</name>
    <message>
        <source>Der Fortschritt lässt sich nicht speichern: %1</source>
        <translation>The progress cannot be saved: %1</translation>
    </message>
    <message>
        <source>Der Spielstand lässt sich nicht speichern: %1</source>
        <translation>The game cannot be saved: %1</translation>
    </message>
    <message>
        <source>Kribbo kann sich den zuletzt gespielten Levelsatz nicht merken: %1</source>
        <translation>Kribbo cannot remember the level set played last: %1</translation>
    </message>
    <message>
        <source>Züge: %1   Schübe: %2</source>
        <translation>Moves: %1   Pushes: %2</translation>
    </message>
    <message>
        <source>Zug</source>
        <translation>move</translation>
    </message>
    <message>
        <source>Züge</source>
        <translation>moves</translation>
    </message>
    <message>
        <source>Schub</source>
        <translation>push</translation>
    </message>
    <message>
        <source>Schübe</source>
        <translation>pushes</translation>
    </message>
    <message>
        <source> – neuer Rekord!</source>
        <translation> – new record!</translation>
    </message>
    <message>
        <source>Weiter bei Level %1, wo du aufgehört hast.</source>
        <translation>Going on at level %1, where you left off.</translation>
    </message>
    <message>
        <source>Dieser Geheimcode ist falsch – der Level beginnt von vorn.</source>
        <translation>This secret code is wrong – the level starts over.</translation>
    </message>
    <message>
        <source> – Level %1</source>
        <translation> – Level %1</translation>
    </message>
</context>
<context>
    <name>kribbo::Anzeige</name>
    <message>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>Der Geheimcode für Level %1 ist:</source>
        <translation>The secret code for level %1 is:</translation>
    </message>
    <message>
        <source>Du hast alle Level gelöst!</source>
        <translation>You have solved every level!</translation>
    </message>
    <message>
        <source>OK beginnt wieder bei Level 1.</source>
        <translation>OK starts again at level 1.</translation>
    </message>
    <message>
        <source>Rätsel des Tages</source>
        <translation>Puzzle of the day</translation>
    </message>
    <message>
        <source>Rätsel vom %1</source>
        <translation>Puzzle of %1</translation>
    </message>
</context>
<context>
    <name>kribbo::EditorTasten</name>
    <message>
        <source>Zeichen einer Kachel (# $ x X @ + ...): Kachel wählen</source>
        <translation>A tile&apos;s character (# $ x X @ + ...): choose that tile</translation>
    </message>
    <message>
        <source>Maustaste halten und ziehen: mehrere Felder malen</source>
        <translation>Hold the mouse button and drag: paint several fields</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Zeichnung ausprobieren (Spielfenster, &quot;Ende&quot; kehrt zurück)</source>
        <translation>Try the drawing (game window, &quot;Quit&quot; comes back)</translation>
    </message>
    <message>
        <source>F5 ausprobieren</source>
        <translation>F5 try</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>prüfen, ob der Level lösbar ist</source>
        <translation>check whether the level can be solved</translation>
    </message>
    <message>
        <source>F6 prüfen</source>
        <translation>F6 check</translation>
    </message>
    <message>
        <source>Strg+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Malschritt zurücknehmen</source>
        <translation>Undo a painting step</translation>
    </message>
    <message>
        <source>Strg+Z/Strg+Y zurück/vor</source>
        <translation>Ctrl+Z/Ctrl+Y undo/redo</translation>
    </message>
    <message>
        <source>Strg+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Malschritt wiederholen</source>
        <translation>Redo a painting step</translation>
    </message>
    <message>
        <source>Strg+Umschalt+Z</source>
        <translation>Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Strg+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Zeichnung als Level-Text kopieren</source>
        <translation>Copy the drawing as level text</translation>
    </message>
    <message>
        <source>Strg+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Level-Text oder Kisten-Level einfügen</source>
        <translation>Paste level text or a box-pushing level</translation>
    </message>
    <message>
        <source>Strg+V einfügen</source>
        <translation>Ctrl+V paste</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>Vorschlag: einen Level erfinden lassen (leicht, mittel, schwer, meister)</source>
        <translation>Suggestion: have a level made up (easy, medium, hard, master)</translation>
    </message>
    <message>
        <source>F7 Vorschlag</source>
        <translation>F7 suggest</translation>
    </message>
</context>
<context>
    <name>kribbo::Einstellungen</name>
    <message>
        <source>Nicht gespeichert: %1 lässt sich nicht schreiben. Die Farbzeichen gelten bis zum Ende dieses Spiels.</source>
        <translation>Not saved: %1 cannot be written. The colour marks stay until this game ends.</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Sound aus</source>
        <translation>Sound off</translation>
    </message>
    <message>
        <source>Sound an</source>
        <translation>Sound on</translation>
    </message>
    <message>
        <source>Farbzeichen auf Kugeln, Löchern und Öl</source>
        <translation>Colour marks on balls, holes and oil</translation>
    </message>
    <message>
        <source>Ein Zeichen je Farbe, gleich auf Kugel, Loch und Öl: Rot ein Kreis, Blau ein Kreuz, Gelb ein Dreieck.
Bleibt für den nächsten Start gespeichert.</source>
        <translation>One mark per colour, the same on ball, hole and oil: red a circle, blue a cross, yellow a triangle.
Kept for the next start.</translation>
    </message>
    <message>
        <source>Alle Level offen</source>
        <translation>All levels open</translation>
    </message>
    <message>
        <source>Die Levelübersicht (L) öffnet jedes Level, nicht nur die gelösten und das nächste.</source>
        <translation>The level overview (L) opens every level, not only the solved ones and the next.</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Sprache der Fenster; gilt ab dem nächsten Start und bleibt gespeichert.</source>
        <translation>Language of the windows; takes effect at the next start and is kept.</translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten Start.</source>
        <translation>Takes effect at the next start.</translation>
    </message>
    <message>
        <source>Nicht gespeichert: %1 lässt sich nicht schreiben.</source>
        <translation>Not saved: %1 cannot be written.</translation>
    </message>
    <message>
        <source>Sound, Farbzeichen, Levelübersicht und Sprache des Spiels.</source>
        <translation>Sound, colour marks, level overview and language of the game.</translation>
    </message>
    <message>
        <source>Das Spiel bleibt stumm.</source>
        <translation>The game stays silent.</translation>
    </message>
    <message>
        <source>Das Spiel spielt seine Klänge.</source>
        <translation>The game plays its sounds.</translation>
    </message>
    <message>
        <source>Muster der Farbzeichen</source>
        <translation>Sample of the colour marks</translation>
    </message>
    <message>
        <source>Rote Kugel mit Kreis, blaue Kugel mit Kreuz, gelbe Kugel mit Dreieck.</source>
        <translation>Red ball with a circle, blue ball with a cross, yellow ball with a triangle.</translation>
    </message>
    <message>
        <source>Kisten auf dem Parkplatz markieren</source>
        <translation>Mark boxes on their parking places</translation>
    </message>
    <message>
        <source>Eine Kiste auf ihrem Parkplatz trägt ein grünes Häkchen, auch im Hauptsatz.
In den Sokoban-Sammlungen trägt sie es immer. Bleibt für den nächsten Start gespeichert.</source>
        <translation>A box on its parking place carries a green tick, in the main set too.
In the Sokoban collections it always does. Kept for the next start.</translation>
    </message>
</context>
<context>
    <name>kribbo::Hilfe</name>
    <message>
        <source>Farbzeichen an:
Rot Kreis, Blau Kreuz,
Gelb Dreieck</source>
        <translation>Colour marks on:
red circle, blue cross,
yellow triangle</translation>
    </message>
    <message>
        <source>Farbzeichen aus; an mit
kribbo --einstellungen</source>
        <translation>Colour marks off; on with
kribbo --einstellungen</translation>
    </message>
    <message>
        <source>Kribbo – Hilfe</source>
        <translation>Kribbo – Help</translation>
    </message>
    <message>
        <source>Vorführung einer Lösung (nach V)</source>
        <translation>Watching a solution (after V)</translation>
    </message>
    <message>
        <source>Tasten</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Kacheln</source>
        <translation>Tiles</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Bild↓, Bild↑ oder F1: andere Seite · jede andere Taste oder ein Klick schließt die Hilfe</source>
        <translation>Page Down, Page Up or F1: other page · any other key or a click closes the help</translation>
    </message>
    <message>
        <source>Klick auf ein Feld</source>
        <translation>Click on a cell</translation>
    </message>
    <message>
        <source>die Figur geht dorthin, Schritt für Schritt wie mit den Pfeiltasten</source>
        <translation>the figure walks there, step by step as with the arrow keys</translation>
    </message>
    <message>
        <source>Klick auf Kiste, Kugel, Stern</source>
        <translation>Click on a box, ball, star</translation>
    </message>
    <message>
        <source>blau markiert, wohin es sich schieben lässt; ein Klick dorthin schiebt es</source>
        <translation>marks in blue where it can be pushed; a click there pushes it</translation>
    </message>
    <message>
        <source>Ziehen</source>
        <translation>Drag</translation>
    </message>
    <message>
        <source>Kiste, Kugel oder Stern auf ein markiertes Feld ziehen: schiebt es dorthin</source>
        <translation>a box, ball or star onto a marked cell: pushes it there</translation>
    </message>
    <message>
        <source>Klick daneben, Esc</source>
        <translation>Click elsewhere, Esc</translation>
    </message>
    <message>
        <source>Markierung weg</source>
        <translation>drops the marks</translation>
    </message>
    <message>
        <source>Rechtsklick, Rad zu dir</source>
        <translation>Right click, wheel back</translation>
    </message>
    <message>
        <source>Zug zurücknehmen</source>
        <translation>take back a move</translation>
    </message>
    <message>
        <source>Rad von dir weg</source>
        <translation>Wheel forward</translation>
    </message>
    <message>
        <source>Zug wiederholen</source>
        <translation>redo a move</translation>
    </message>
    <message>
        <source>Taste oder Klick beim Gehen</source>
        <translation>Key or click while walking</translation>
    </message>
    <message>
        <source>hält die Figur an</source>
        <translation>stops the figure</translation>
    </message>
    <message>
        <source>Maus</source>
        <translation>Mouse</translation>
    </message>
</context>
<context>
    <name>kribbo::Kribbo1</name>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Geheimcode eingeben</source>
        <translation>Enter secret code</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>SUPER!</source>
        <translation>SUPER!</translation>
    </message>
    <message>
        <source>Du hast Level</source>
        <translation>You solved level</translation>
    </message>
    <message>
        <source>gelöst.</source>
        <translation>Well done.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Gib den Geheimcode ein, um bei einem bestimmten Level zu starten:</source>
        <translation>Enter the secret code to start at a certain level:</translation>
    </message>
    <message>
        <source>Von hier aus lässt sich das nicht schieben.</source>
        <translation>This cannot be pushed from here.</translation>
    </message>
    <message>
        <source>Lösung wird gesucht …</source>
        <translation>Looking for a solution …</translation>
    </message>
    <message>
        <source>Keine Vorführung: Für diesen Level wurde keine Lösung gefunden.</source>
        <translation>No demonstration: no solution was found for this level.</translation>
    </message>
    <message>
        <source>Kribbo</source>
        <translation>Kribbo</translation>
    </message>
    <message>
        <source>Spielbrett mit 20 mal 11 Feldern. Pfeiltasten bewegen die Figur, H gibt einen Hinweis, F1 zeigt die Hilfe.</source>
        <translation>Game board of 20 by 11 fields. The arrow keys move the figure, H gives a hint, F1 shows the help.</translation>
    </message>
    <message>
        <source>Den Level von vorn beginnen (Strg+N).</source>
        <translation>Start the level over (Ctrl+N).</translation>
    </message>
    <message>
        <source>Öffnet das Tastenfeld für den Geheimcode eines Levels (Strg+G).</source>
        <translation>Opens the keypad for a level&apos;s secret code (Ctrl+G).</translation>
    </message>
    <message>
        <source>Beendet das Spiel (Strg+Q).</source>
        <translation>Quits the game (Ctrl+Q).</translation>
    </message>
    <message>
        <source>Der Level, der gerade gespielt wird.</source>
        <translation>The level being played.</translation>
    </message>
    <message>
        <source>Züge und Schübe in diesem Level.</source>
        <translation>Moves and pushes in this level.</translation>
    </message>
    <message>
        <source>Level gelöst</source>
        <translation>Level solved</translation>
    </message>
    <message>
        <source>Erfolgsmeldung mit dem Geheimcode des nächsten Levels.</source>
        <translation>Success panel with the next level&apos;s secret code.</translation>
    </message>
    <message>
        <source>Wofür der Geheimcode darunter gilt.</source>
        <translation>What the secret code below is for.</translation>
    </message>
    <message>
        <source>Der Geheimcode des nächsten Levels.</source>
        <translation>The next level&apos;s secret code.</translation>
    </message>
    <message>
        <source>Züge und Schübe dieser Lösung.</source>
        <translation>Moves and pushes of this solution.</translation>
    </message>
    <message>
        <source>Weiter zum nächsten Level (Eingabe).</source>
        <translation>On to the next level (Enter).</translation>
    </message>
    <message>
        <source>Tastenfeld</source>
        <translation>Keypad</translation>
    </message>
    <message>
        <source>Geheimcode mit den Ziffern 0 bis 9 tippen, Eingabe prüft, Esc schließt.</source>
        <translation>Type a secret code with the digits 0 to 9; Enter checks it, Esc closes.</translation>
    </message>
    <message>
        <source>Anleitung zum Tastenfeld.</source>
        <translation>How to use the keypad.</translation>
    </message>
    <message>
        <source>Getippter Geheimcode</source>
        <translation>Typed secret code</translation>
    </message>
    <message>
        <source>Die bisher getippten Ziffern.</source>
        <translation>The digits typed so far.</translation>
    </message>
    <message>
        <source>Geheimcode prüfen</source>
        <translation>Check secret code</translation>
    </message>
    <message>
        <source>Startet den Level, zu dem der getippte Geheimcode gehört (Eingabe).</source>
        <translation>Starts the level the typed secret code belongs to (Enter).</translation>
    </message>
    <message>
        <source>Hinweis oder Sackgasse: was das Spiel zur Lage sagt.</source>
        <translation>Hint or dead end: what the game says about the position.</translation>
    </message>
    <message>
        <source>Meldung zum Fortschritt.</source>
        <translation>A message about the progress.</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Tasten und Kacheln. Eine beliebige Taste schließt die Hilfe.</source>
        <translation>Keys and tiles. Any key closes the help.</translation>
    </message>
    <message>
        <source>Levelübersicht</source>
        <translation>Level overview</translation>
    </message>
    <message>
        <source>Level und Levelsätze wählen; Eingabe spielt, Esc kehrt zurück.</source>
        <translation>Choose levels and level sets; Enter plays, Esc goes back.</translation>
    </message>
    <message>
        <source>Ziffer %1</source>
        <translation>Digit %1</translation>
    </message>
    <message>
        <source>Tippt die Ziffer %1 in den Geheimcode.</source>
        <translation>Types the digit %1 into the secret code.</translation>
    </message>
    <message>
        <source>Keine Vorführung: %1</source>
        <translation>No demonstration: %1</translation>
    </message>
    <message>
        <source>Keine Vorführung: Das System gibt keinen weiteren Ablauf für die Suche frei.</source>
        <translation>No demonstration: the system grants no further thread for the search.</translation>
    </message>
    <message>
        <source>Deine beste Lösung</source>
        <translation>Your best solution</translation>
    </message>
    <message>
        <source>Lösung des Rechners</source>
        <translation>The computer&apos;s solution</translation>
    </message>
    <message>
        <source>: Schritt %1 von %2</source>
        <translation>: step %1 of %2</translation>
    </message>
    <message>
        <source> (Ende)</source>
        <translation> (end)</translation>
    </message>
    <message>
        <source> (Pause)</source>
        <translation> (paused)</translation>
    </message>
    <message>
        <source> – Tempo %1 von %2</source>
        <translation> – speed %1 of %2</translation>
    </message>
    <message>
        <source>
Leertaste Pause · ←/→ Schritt · Pos1/Ende · +/− Tempo · Eingabe übernehmen · Esc beenden · F1 Hilfe</source>
        <translation>
Space pause · ←/→ step · Home/End · +/− speed · Enter take over · Esc stop · F1 help</translation>
    </message>
    <message>
        <source>Das Rätsel des Tages gibt es nur im Spiel mit Fortschritt, nicht hier.</source>
        <translation>The puzzle of the day is only there in a game that keeps its progress, not here.</translation>
    </message>
    <message>
        <source>Das Rätsel des Tages: Das heutige Datum ist nicht zu lesen.</source>
        <translation>The puzzle of the day: today&apos;s date cannot be read.</translation>
    </message>
    <message>
        <source>Das Rätsel des Tages wird noch erfunden …</source>
        <translation>The puzzle of the day is still being made …</translation>
    </message>
    <message>
        <source>Das Rätsel des Tages: Das System gibt keinen weiteren Ablauf dafür frei.</source>
        <translation>The puzzle of the day: the system grants no further thread for it.</translation>
    </message>
    <message>
        <source>Das Rätsel des Tages vom %1 wird erfunden …</source>
        <translation>The puzzle of the day for %1 is being made …</translation>
    </message>
    <message>
        <source>Das Rätsel des Tages ließ sich nicht ablegen: %1</source>
        <translation>The puzzle of the day could not be stored: %1</translation>
    </message>
    <message>
        <source>Das Rätsel des Tages ist fertig: R spielt es.</source>
        <translation>The puzzle of the day is ready: R plays it.</translation>
    </message>
    <message>
        <source>Rätsel des Tages vom %1: Du bist schon dabei.</source>
        <translation>Puzzle of the day for %1: you&apos;re already at it.</translation>
    </message>
    <message>
        <source>Rätsel des Tages vom %1: Weiter, wo du aufgehört hast.</source>
        <translation>Puzzle of the day for %1: on where you left off.</translation>
    </message>
    <message>
        <source>Rätsel des Tages vom %1.</source>
        <translation>Puzzle of the day for %1.</translation>
    </message>
    <message>
        <source>Ohne gespeicherten Fortschritt gibt es keine Lösungen zu speichern.</source>
        <translation>Without saved progress there are no solutions to save.</translation>
    </message>
    <message>
        <source>In diesem Levelsatz ist noch kein Level gelöst – es gibt keine Lösung zu speichern.</source>
        <translation>No level of this set is solved yet – there is no solution to save.</translation>
    </message>
    <message>
        <source>Beste Lösungen speichern</source>
        <translation>Save best solutions</translation>
    </message>
    <message>
        <source>Lösungen (*.txt);;Alle Dateien (*)</source>
        <translation>Solutions (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Die Datei „%1“ gibt es schon. Soll sie ersetzt werden?</source>
        <translation>The file “%1” already exists. Replace it?</translation>
    </message>
    <message>
        <source>Nichts gespeichert: die Datei bleibt, wie sie ist.</source>
        <translation>Nothing saved: the file stays as it is.</translation>
    </message>
    <message>
        <source>Die Lösungen lassen sich nicht speichern: %1</source>
        <translation>The solutions cannot be saved: %1</translation>
    </message>
    <message>
        <source>1 Lösung gespeichert in %1</source>
        <translation>1 solution saved in %1</translation>
    </message>
    <message>
        <source>%1 Lösungen gespeichert in %2</source>
        <translation>%1 solutions saved in %2</translation>
    </message>
    <message>
        <source>Das Rätsel des Tages ließ sich nicht erfinden: Für diesen Tag fand sich kein passender Level.</source>
        <translation>The puzzle of the day could not be made: no suitable level was found for this day.</translation>
    </message>
    <message>
        <source>Das Rätsel des Tages ist gelöst!</source>
        <translation>You solved the puzzle of the day!</translation>
    </message>
    <message>
        <source>Ersetzen</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>F1: Hilfe und alle Tasten</source>
        <translation>F1: help and all keys</translation>
    </message>
    <message>
        <source>Kribbo-Loesungen-%1.txt</source>
        <translation>Kribbo-Solutions-%1.txt</translation>
    </message>
    <message>
        <source>Kribbo: deine besten Lösungen (die wenigsten Züge) im Levelsatz „%1“</source>
        <translation>Kribbo: your best solutions (fewest moves) in the level set “%1”</translation>
    </message>
    <message>
        <source>je Zeile: Level, Leerzeichen, Tasten (kribbo --verify-solutions prüft sie)</source>
        <translation>one per line: level, space, keys (kribbo --verify-solutions checks them)</translation>
    </message>
    <message>
        <source>T: Grau schraffiert – hier kommt keine Kiste mehr weg. Farbige Ecke – keine Kugel dieser Farbe erreicht von hier ihr Loch. T noch einmal blendet es aus.</source>
        <translation>T: grey hatching – no box gets away from here. A coloured corner – no ball of that colour reaches its hole from here. T again hides it.</translation>
    </message>
    <message>
        <source>Du hast das Rätsel</source>
        <translation>You solved the puzzle</translation>
    </message>
    <message>
        <source>vom %1</source>
        <translation>of %1</translation>
    </message>
    <message>
        <source>OK: zurück zu „%1“.</source>
        <translation>OK: back to “%1”.</translation>
    </message>
    <message>
        <source>In diesem Levelsatz ist kein anderer Level offen und ungelöst.</source>
        <translation>No other level of this set is open and unsolved.</translation>
    </message>
</context>
<context>
    <name>kribbo::Kribbo2</name>
    <message>
        <source>Kribbo Editor</source>
        <translation>Kribbo Editor</translation>
    </message>
    <message>
        <source>Vor dem Schließen des Editors sichern?</source>
        <translation>Save before closing the editor?</translation>
    </message>
    <message>
        <source>Vor dem Laden von Level %1 sichern?</source>
        <translation>Save before loading level %1?</translation>
    </message>
    <message>
        <source>Der Level ist eingefügt (Strg+Z nimmt es zurück). Dabei:</source>
        <translation>The level is pasted (Ctrl+Z takes it back). Note:</translation>
    </message>
    <message>
        <source>Level prüfen</source>
        <translation>Check level</translation>
    </message>
    <message>
        <source>
Taste: </source>
        <translation>
Key: </translation>
    </message>
    <message>
        <source>Nummer + Enter</source>
        <translation>Number + Enter</translation>
    </message>
    <message>
        <source>Levelnummer eintippen, Enter sichert, Escape bricht ab</source>
        <translation>Type a level number; Enter saves, Escape cancels</translation>
    </message>
    <message>
        <source>Sichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Level löschen</source>
        <translation>Delete level</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Kribbo – Zeichnung ausprobieren</source>
        <translation>Kribbo – trying the drawing</translation>
    </message>
    <message>
        <source>Unter dem Namen %1 ist schon ein anderer Level gesichert.
Soll Level %1 durch die Zeichnung ersetzt werden?</source>
        <translation>Another level is already saved under the name %1.
Should the drawing replace level %1?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Level %1 löschen?
Die Datei Kribbo/%2 wird entfernt; die Zeichnung bleibt im Editor.</source>
        <translation>Delete level %1?
The file Kribbo/%2 is removed; the drawing stays in the editor.</translation>
    </message>
    <message>
        <source>Die neue Zeichnung ist noch nicht gesichert.</source>
        <translation>The new drawing is not saved yet.</translation>
    </message>
    <message>
        <source>Die Änderungen an Level %1 sind noch nicht gesichert.</source>
        <translation>The changes to level %1 are not saved yet.</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Level-Editor: eine Kachel in der Palette wählen, dann auf das Brett malen.</source>
        <translation>Level editor: choose a tile in the palette, then paint on the board.</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Levelnummer</source>
        <translation>Level number</translation>
    </message>
    <message>
        <source>Sichert die Zeichnung als Level; fragt nach der Nummer, wenn sie noch keine hat.</source>
        <translation>Saves the drawing as a level; asks for a number if it has none yet.</translation>
    </message>
    <message>
        <source>Löscht den gewählten Level aus dem Ordner Kribbo.</source>
        <translation>Deletes the chosen level from the folder Kribbo.</translation>
    </message>
    <message>
        <source>Gesicherte Level</source>
        <translation>Saved levels</translation>
    </message>
    <message>
        <source>Ein Klick lädt den Level in den Editor.</source>
        <translation>A click loads the level into the editor.</translation>
    </message>
    <message>
        <source>Schließt den Editor.</source>
        <translation>Closes the editor.</translation>
    </message>
    <message>
        <source>Einfügen: Die Zwischenablage enthält keinen Text.
Die Zeichnung bleibt, wie sie war.</source>
        <translation>Paste: the clipboard holds no text.
The drawing stays as it was.</translation>
    </message>
    <message>
        <source>Einfügen: %1
Die Zeichnung bleibt, wie sie war.</source>
        <translation>Paste: %1
The drawing stays as it was.</translation>
    </message>
    <message>
        <source>leicht</source>
        <translation>easy</translation>
    </message>
    <message>
        <source>schwer</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>meister</source>
        <translation>master</translation>
    </message>
    <message>
        <source>mittel</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>Kisten</source>
        <translation>Boxes</translation>
    </message>
    <message>
        <source>Kugeln und Öl</source>
        <translation>Balls and oil</translation>
    </message>
    <message>
        <source>Sterne</source>
        <translation>Stars</translation>
    </message>
    <message>
        <source>Knopf und Falltüren</source>
        <translation>Button and trapdoors</translation>
    </message>
    <message>
        <source>Beamer</source>
        <translation>Beamer</translation>
    </message>
    <message>
        <source>Fahnen</source>
        <translation>Flags</translation>
    </message>
    <message>
        <source>Äpfel</source>
        <translation>Apples</translation>
    </message>
    <message>
        <source>Spur</source>
        <translation>Trail</translation>
    </message>
    <message>
        <source>Der Vorschlag wird noch erfunden …</source>
        <translation>The suggestion is still being made …</translation>
    </message>
    <message>
        <source>Vorschlag: einen Level erfinden</source>
        <translation>Suggestion: make up a level</translation>
    </message>
    <message>
        <source>&amp;leicht: wenige Schübe, sofort da</source>
        <translation>&amp;easy: few pushes, there at once</translation>
    </message>
    <message>
        <source>&amp;mittel: zwei Mechaniken greifen ineinander</source>
        <translation>&amp;medium: two mechanics work together</translation>
    </message>
    <message>
        <source>&amp;schwer: braucht zum Erfinden einige Sekunden</source>
        <translation>&amp;hard: takes some seconds to make</translation>
    </message>
    <message>
        <source>m&amp;eister: wie die letzten Level, bis zu einer Minute</source>
        <translation>mast&amp;er: like the last levels, up to a minute</translation>
    </message>
    <message>
        <source>Vor dem Vorschlag sichern?</source>
        <translation>Save before the suggestion?</translation>
    </message>
    <message>
        <source>Vorschlag: Das System gibt keinen weiteren Ablauf für den Erfinder frei.</source>
        <translation>Suggestion: the system grants no further thread for the generator.</translation>
    </message>
    <message>
        <source>Ein Vorschlag (%1) wird erfunden … Du kannst weiterzeichnen.</source>
        <translation>A suggestion (%1) is being made … You can go on drawing.</translation>
    </message>
    <message>
        <source>Diesmal fand sich kein passender Level (%1); F7 versucht es noch einmal.</source>
        <translation>No fitting level was found this time (%1); F7 tries again.</translation>
    </message>
    <message>
        <source>Der Vorschlag ist fertig. Vor dem Einsetzen sichern?</source>
        <translation>The suggestion is ready. Save before putting it in?</translation>
    </message>
    <message>
        <source>Vorschlag (%1, Note %2): %3; kürzeste Lösung %4 Züge, %5 Schübe. Strg+Z nimmt ihn zurück, Sichern legt ihn ab.</source>
        <translation>Suggestion (%1, rating %2): %3; shortest solution %4 moves, %5 pushes. Ctrl+Z takes it back, Save stores it.</translation>
    </message>
</context>
<context>
    <name>kribbo::LevelListe</name>
    <message>
        <source>Level %1 ist noch gesperrt: löse erst Level %2 oder tippe seinen Geheimcode.</source>
        <translation>Level %1 is still locked: solve level %2 first or type its secret code.</translation>
    </message>
    <message>
        <source>Levelübersicht</source>
        <translation>Level overview</translation>
    </message>
    <message>
        <source>%1  (%2 von %3)</source>
        <translation>%1  (%2 of %3)</translation>
    </message>
    <message>
        <source>In diesem Levelsatz gibt es keine Level.</source>
        <translation>This level set has no levels.</translation>
    </message>
    <message>
        <source>gesperrt</source>
        <translation>locked</translation>
    </message>
    <message>
        <source>Zug</source>
        <translation>move</translation>
    </message>
    <message>
        <source>Züge</source>
        <translation>moves</translation>
    </message>
    <message>
        <source>Schub</source>
        <translation>push</translation>
    </message>
    <message>
        <source>Schübe</source>
        <translation>pushes</translation>
    </message>
    <message>
        <source>gelöst</source>
        <translation>solved</translation>
    </message>
    <message>
        <source>Geheimcode getippt</source>
        <translation>secret code typed</translation>
    </message>
    <message>
        <source>noch nicht gelöst</source>
        <translation>not solved yet</translation>
    </message>
    <message>
        <source>Pfeiltasten, Bild auf/ab, Pos1/Ende: wählen · Eingabe: spielen · V: Lösung vorführen · Tab: anderer Levelsatz · Esc: zurück</source>
        <translation>Arrows, Page Up/Down, Home/End: choose · Enter: play · V: watch solution · Tab: other set · Esc: back</translation>
    </message>
    <message>
        <source>U: nur ungelöste</source>
        <translation>U: unsolved only</translation>
    </message>
    <message>
        <source>Alle Level dieses Satzes sind gelöst. U zeigt sie wieder.</source>
        <translation>Every level of this set is solved. U shows them again.</translation>
    </message>
</context>
<context>
    <name>kribbo::Leveltitel</name>
    <message>
        <source>Erste Schritte</source>
        <translation>First Steps</translation>
    </message>
    <message>
        <source>Apfelgarten</source>
        <translation>Apple Orchard</translation>
    </message>
    <message>
        <source>Kistenlager</source>
        <translation>Box Store</translation>
    </message>
    <message>
        <source>Kugelbahn</source>
        <translation>Marble Run</translation>
    </message>
    <message>
        <source>Farbtopf</source>
        <translation>Paint Pot</translation>
    </message>
    <message>
        <source>Falltür</source>
        <translation>Trapdoor</translation>
    </message>
    <message>
        <source>Beamer</source>
        <translation>Beamer</translation>
    </message>
    <message>
        <source>Fahnenpaar</source>
        <translation>Pair of Flags</translation>
    </message>
    <message>
        <source>Sternschnuppen</source>
        <translation>Shooting Stars</translation>
    </message>
    <message>
        <source>Spurensuche</source>
        <translation>Tracking</translation>
    </message>
    <message>
        <source>Kreisverkehr</source>
        <translation>Roundabout</translation>
    </message>
    <message>
        <source>Einbahnstraße</source>
        <translation>One-Way Street</translation>
    </message>
    <message>
        <source>Schleuse</source>
        <translation>Canal Lock</translation>
    </message>
    <message>
        <source>Fahnentor</source>
        <translation>Flag Gate</translation>
    </message>
    <message>
        <source>Sternenlager</source>
        <translation>Star Store</translation>
    </message>
    <message>
        <source>Verschluckt</source>
        <translation>Swallowed</translation>
    </message>
    <message>
        <source>Kugelspiel</source>
        <translation>Ball Game</translation>
    </message>
    <message>
        <source>Parkhaus</source>
        <translation>Car Park</translation>
    </message>
    <message>
        <source>Sternbild</source>
        <translation>Constellation</translation>
    </message>
    <message>
        <source>Fahnenwege</source>
        <translation>Flag Paths</translation>
    </message>
    <message>
        <source>Kugellager</source>
        <translation>Ball Bearing</translation>
    </message>
    <message>
        <source>Lagerhalle</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>Farbenlehre</source>
        <translation>Theory of Colours</translation>
    </message>
    <message>
        <source>Meisterstück</source>
        <translation>Masterpiece</translation>
    </message>
    <message>
        <source>Finale</source>
        <translation>Finale</translation>
    </message>
</context>
<context>
    <name>kribbo::Tasten</name>
    <message>
        <source>Spiel</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Erfolgsmeldung</source>
        <translation>Success panel</translation>
    </message>
    <message>
        <source>Tastenfeld</source>
        <translation>Keypad</translation>
    </message>
    <message>
        <source>Fenster</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>Strg+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Neu: Level von vorn</source>
        <translation>New: level from the start</translation>
    </message>
    <message>
        <source>Strg+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Geheimcode eingeben</source>
        <translation>enter a secret code</translation>
    </message>
    <message>
        <source>Strg+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>quit</translation>
    </message>
    <message>
        <source>Rücktaste, Strg+Z</source>
        <translation>Backspace, Ctrl+Z</translation>
    </message>
    <message>
        <source>Zug zurücknehmen</source>
        <translation>take a move back</translation>
    </message>
    <message>
        <source>Strg+Y, Strg+Umschalt+Z</source>
        <translation>Ctrl+Y, Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Zug wiederholen</source>
        <translation>redo a move</translation>
    </message>
    <message>
        <source>0 bis 9</source>
        <translation>0 to 9</translation>
    </message>
    <message>
        <source>Ziffer tippen</source>
        <translation>type a digit</translation>
    </message>
    <message>
        <source>Rücktaste</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>letzte Ziffer löschen</source>
        <translation>delete the last digit</translation>
    </message>
    <message>
        <source>Eingabe</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>OK: Geheimcode prüfen</source>
        <translation>OK: check the secret code</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Tastenfeld schließen</source>
        <translation>close the keypad</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>diese Hilfe</source>
        <translation>this help</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Vollbild an und aus</source>
        <translation>full screen on and off</translation>
    </message>
    <message>
        <source>Vollbild verlassen</source>
        <translation>leave full screen</translation>
    </message>
    <message>
        <source>Strg+Plus, Strg+Minus</source>
        <translation>Ctrl+Plus, Ctrl+Minus</translation>
    </message>
    <message>
        <source>Fenster größer, kleiner</source>
        <translation>window larger, smaller</translation>
    </message>
    <message>
        <source>Strg+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>Größe passend zum Bildschirm</source>
        <translation>size to fit the screen</translation>
    </message>
    <message>
        <source>Pfeiltasten</source>
        <translation>Arrow keys</translation>
    </message>
    <message>
        <source>Figur drehen und bewegen</source>
        <translation>turn and move the figure</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Hinweis: was, wohin, Schritt</source>
        <translation>hint: what, where, step</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>tote Felder zeigen, verbergen</source>
        <translation>show, hide dead cells</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Levelübersicht: Level, Sätze wählen; U: nur ungelöste</source>
        <translation>Level overview: choose levels, sets; U: unsolved only</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Lösung vorführen: deine beste, sonst die des Rechners</source>
        <translation>watch a solution: your best, else the computer&apos;s</translation>
    </message>
    <message>
        <source>Strg+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>deine besten Lösungen in eine Datei schreiben</source>
        <translation>write your best solutions to a file</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Rätsel des Tages spielen</source>
        <translation>play the puzzle of the day</translation>
    </message>
    <message>
        <source>Eingabe, Leertaste, Esc</source>
        <translation>Enter, Space, Esc</translation>
    </message>
    <message>
        <source>OK: weiter zum nächsten Level</source>
        <translation>OK: on to the next level</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>nächster ungelöster Level</source>
        <translation>next unsolved level</translation>
    </message>
</context>
<context>
    <name>kribbo::VorfuehrTasten</name>
    <message>
        <source>Leertaste</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Pause, weiter</source>
        <translation>pause, go on</translation>
    </message>
    <message>
        <source>Pfeil rechts</source>
        <translation>Right arrow</translation>
    </message>
    <message>
        <source>ein Schritt vor (hält an)</source>
        <translation>one step forward (pauses)</translation>
    </message>
    <message>
        <source>Pfeil links</source>
        <translation>Left arrow</translation>
    </message>
    <message>
        <source>ein Schritt zurück (hält an)</source>
        <translation>one step back (pauses)</translation>
    </message>
    <message>
        <source>Pos1</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>zum Anfang</source>
        <translation>to the start</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>End</translation>
    </message>
    <message>
        <source>zum Ende</source>
        <translation>to the end</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>schneller (fünf Stufen)</source>
        <translation>faster (five speeds)</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>langsamer</source>
        <translation>slower</translation>
    </message>
    <message>
        <source>Eingabe</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>übernehmen: von hier an selbst spielen</source>
        <translation>take over: play on yourself from here</translation>
    </message>
    <message>
        <source>Esc, V</source>
        <translation>Esc, V</translation>
    </message>
    <message>
        <source>Vorführung beenden</source>
        <translation>stop watching</translation>
    </message>
</context>
</TS>
