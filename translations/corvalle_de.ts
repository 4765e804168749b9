<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>answers</name>
    <message>
        <source>on the first line of the %1</source>
        <translation>auf der ersten Linie im %1</translation>
    </message>
    <message>
        <source>in the first space of the %1</source>
        <translation>im ersten Zwischenraum im %1</translation>
    </message>
    <message>
        <source>on the second line of the %1</source>
        <translation>auf der zweiten Linie im %1</translation>
    </message>
    <message>
        <source>in the second space of the %1</source>
        <translation>im zweiten Zwischenraum im %1</translation>
    </message>
    <message>
        <source>on the third line of the %1</source>
        <translation>auf der dritten Linie im %1</translation>
    </message>
    <message>
        <source>in the third space of the %1</source>
        <translation>im dritten Zwischenraum im %1</translation>
    </message>
    <message>
        <source>on the fourth line of the %1</source>
        <translation>auf der vierten Linie im %1</translation>
    </message>
    <message>
        <source>in the fourth space of the %1</source>
        <translation>im vierten Zwischenraum im %1</translation>
    </message>
    <message>
        <source>on the fifth line of the %1</source>
        <translation>auf der fünften Linie im %1</translation>
    </message>
    <message>
        <source>treble staff</source>
        <translation>Violinschlüssel</translation>
    </message>
    <message>
        <source>bass staff</source>
        <translation>Bassschlüssel</translation>
    </message>
    <message>
        <source>a whole note</source>
        <translation>eine ganze Note</translation>
    </message>
    <message>
        <source>a half note</source>
        <translation>eine halbe Note</translation>
    </message>
    <message>
        <source>a quarter note</source>
        <translation>eine Viertelnote</translation>
    </message>
    <message>
        <source>an eighth note</source>
        <translation>eine Achtelnote</translation>
    </message>
    <message>
        <source>a sixteenth note</source>
        <translation>eine Sechzehntelnote</translation>
    </message>
    <message>
        <source>In %1 %2 gets one beat.</source>
        <translation>Im %1-Takt bekommt %2 einen Schlag.</translation>
    </message>
    <message>
        <source>In %1 %2 gets one beat, so %3 gets %4.</source>
        <translation>Im %1-Takt bekommt %2 einen Schlag, also zählt %3 %4.</translation>
    </message>
    <message>
        <source>This is not a number of beats.</source>
        <translation>Das ist keine Anzahl von Schlägen.</translation>
    </message>
    <message>
        <source>B names the black key below H: B flat.</source>
        <translation>B ist die schwarze Taste links neben H.</translation>
    </message>
    <message>
        <source>This note sits %1: %2.</source>
        <translation>Diese Note steht %1: %2.</translation>
    </message>
    <message>
        <source>This is not a letter from A to G.</source>
        <translation>Das ist kein Notenname von A bis H.</translation>
    </message>
    <message>
        <source>This is not a note name.</source>
        <translation>Das ist kein Notenname.</translation>
    </message>
    <message>
        <source>This white key is %1.</source>
        <translation>Diese weiße Taste ist %1.</translation>
    </message>
    <message>
        <source>This black key is %1 or %2.</source>
        <translation>Diese schwarze Taste ist %1 oder %2.</translation>
    </message>
    <message>
        <source>This black key is %1 or %2; it shows %3, so the box takes %4.</source>
        <translation>Diese schwarze Taste ist %1 oder %2; sie zeigt %3, also gehört %4 ins Feld.</translation>
    </message>
    <message>
        <source>This is not a key name.</source>
        <translation>Das ist kein Tastenname.</translation>
    </message>
    <message>
        <source>Write one key name.</source>
        <translation>Schreib einen einzigen Tastennamen.</translation>
    </message>
    <message>
        <source>a major chord</source>
        <translation>ein Dur-Akkord</translation>
    </message>
    <message>
        <source>a minor chord</source>
        <translation>ein Moll-Akkord</translation>
    </message>
    <message>
        <source>a 7th chord</source>
        <translation>ein Septakkord</translation>
    </message>
    <message>
        <source>a major 7th chord</source>
        <translation>ein großer Septakkord</translation>
    </message>
    <message>
        <source>a minor 7th chord</source>
        <translation>ein Moll-Septakkord</translation>
    </message>
    <message>
        <source>A major chord</source>
        <translation>Ein Dur-Akkord</translation>
    </message>
    <message>
        <source>A minor chord</source>
        <translation>Ein Moll-Akkord</translation>
    </message>
    <message>
        <source>A 7th chord</source>
        <translation>Ein Septakkord</translation>
    </message>
    <message>
        <source>A major 7th chord</source>
        <translation>Ein großer Septakkord</translation>
    </message>
    <message>
        <source>A minor 7th chord</source>
        <translation>Ein Moll-Septakkord</translation>
    </message>
    <message>
        <source>%1 half steps, then %2</source>
        <translation>%1 Halbtöne, dann %2</translation>
    </message>
    <message>
        <source>%1 half steps, then %2, then %3</source>
        <translation>%1 Halbtöne, dann %2, dann %3</translation>
    </message>
    <message>
        <source>1 half step</source>
        <translation>1 Halbton</translation>
    </message>
    <message>
        <source>%1 half steps</source>
        <translation>%1 Halbtöne</translation>
    </message>
    <message>
        <source>%1: %2: %3 on %4.</source>
        <translation>%1: %2: %3 auf %4.</translation>
    </message>
    <message>
        <source>This is not a list of key names.</source>
        <translation>Das ist keine Liste von Tastennamen.</translation>
    </message>
    <message>
        <source>The right keys; written from its first key upwards: %1.</source>
        <translation>Die richtigen Tasten; von der ersten Taste aufwärts geschrieben: %1.</translation>
    </message>
    <message>
        <source>%1 has %2 keys: %3.</source>
        <translation>%1 hat %2 Tasten: %3.</translation>
    </message>
    <message>
        <source>This chord starts on %1: %2.</source>
        <translation>Dieser Akkord beginnt auf %1: %2.</translation>
    </message>
    <message>
        <source>%1 is %2 above %3; %4 needs %5: %6.</source>
        <translation>%1 liegt %2 über %3; %4 braucht %5: %6.</translation>
    </message>
    <message>
        <source>soprano</source>
        <translation>Sopran</translation>
    </message>
    <message>
        <source>alto</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>tenor</source>
        <translation>Tenor</translation>
    </message>
    <message>
        <source>bass</source>
        <translation>Bass</translation>
    </message>
    <message>
        <source>The %1 part reads %2.</source>
        <translation>Der %1 lautet %2.</translation>
    </message>
    <message>
        <source>This is not a list of note names.</source>
        <translation>Das ist keine Liste von Notennamen.</translation>
    </message>
    <message>
        <source>The %1 part has %2 notes: %3.</source>
        <translation>Der %1 hat %2 Noten: %3.</translation>
    </message>
    <message>
        <source>Note %1 of the %2 part sits %3, with a sharp: %4.</source>
        <translation>Note %1 im %2 steht %3, mit Kreuz: %4.</translation>
    </message>
    <message>
        <source>Note %1 of the %2 part sits %3: %4.</source>
        <translation>Note %1 im %2 steht %3: %4.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Not answered</source>
        <translation>Nicht beantwortet</translation>
    </message>
    <message>
        <source>Nothing is written here yet.</source>
        <translation>Hier steht noch nichts.</translation>
    </message>
    <message>
        <source>These are tick boxes.</source>
        <translation>Das sind Kästchen zum Ankreuzen.</translation>
    </message>
    <message>
        <source>No key is ticked yet.</source>
        <translation>Noch ist keine Taste angekreuzt.</translation>
    </message>
    <message>
        <source>The scale of %1 is %2 (W W H W W W H): tick %3, key %4.</source>
        <translation>Die %1-Dur-Tonleiter ist %2 (G G H G G G H): kreuze %3 an, Taste %4.</translation>
    </message>
    <message>
        <source>The scale of %1 is %2 (W W H W W W H): %3, key %4, is not in it.</source>
        <translation>Die %1-Dur-Tonleiter ist %2 (G G H G G G H): %3, Taste %4, gehört nicht dazu.</translation>
    </message>
    <message>
        <source>The scale of %1 is %2 (W W H W W W H).</source>
        <translation>Die %1-Dur-Tonleiter ist %2 (G G H G G G H).</translation>
    </message>
    <message>
        <source>Answer marks</source>
        <translation>Antwortmarkierungen</translation>
    </message>
    <message>
        <source>Your answers</source>
        <translation>Deine Antworten</translation>
    </message>
    <message>
        <source>Places to look at again</source>
        <translation>Noch einmal ansehen</translation>
    </message>
    <message>
        <source>Scale of %1, sheet %2</source>
        <translation>%1-Dur-Tonleiter, Blatt %2</translation>
    </message>
    <message>
        <source>Check my answers</source>
        <translation>Meine Antworten prüfen</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <translation>%1 von %2 richtig</translation>
    </message>
    <message>
        <source>. %1 to look at again.</source>
        <translation>. %1 noch einmal ansehen.</translation>
    </message>
    <message>
        <source>Sheet %1: </source>
        <translation>Blatt %1: </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>Alt+W, Alt+underlined letter</source>
        <translation>Alt+W, Alt+unterstrichener Buchstabe</translation>
    </message>
    <message>
        <source>The tab whose letter is underlined (W: Welcome)</source>
        <translation>Der Reiter, dessen Buchstabe unterstrichen ist (W: Welcome)</translation>
    </message>
    <message>
        <source>Left, Right, Up, Down</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>On a row of tabs: the tab beside</source>
        <translation>In einer Reiterzeile: der Reiter daneben</translation>
    </message>
    <message>
        <source>Ctrl+Tab, Ctrl+Shift+Tab</source>
        <translation>Strg+Tab, Strg+Umschalt+Tab</translation>
    </message>
    <message>
        <source>Next or previous page of the tabs in use</source>
        <translation>Nächste oder vorige Seite der Reiter, die gerade benutzt werden</translation>
    </message>
    <message>
        <source>Ctrl+PageDown, Ctrl+PageUp</source>
        <translation>Strg+Bild ab, Strg+Bild auf</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Umschalt+Tab</translation>
    </message>
    <message>
        <source>Next or previous box, button or row of tabs</source>
        <translation>Nächstes oder voriges Feld, nächster oder voriger Knopf oder Reiterzeile</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Press the button in use, or the OK button</source>
        <translation>Den gewählten Knopf drücken, sonst den OK-Knopf</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Press the button in use, tick or untick a box</source>
        <translation>Den gewählten Knopf drücken, ein Kästchen an- oder abkreuzen</translation>
    </message>
    <message>
        <source>Alt+R</source>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>On the Welcome page: A Reason to Sing</source>
        <translation>Auf der Welcome-Seite: A Reason to Sing</translation>
    </message>
    <message>
        <source>Print button</source>
        <translation>Knopf Print</translation>
    </message>
    <message>
        <source>Print the worksheet as it shows, on the default printer</source>
        <translation>Das Arbeitsblatt so drucken, wie es zu sehen ist, auf dem Standarddrucker</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Strg+P</translation>
    </message>
    <message>
        <source>In a worksheet window: the print preview</source>
        <translation>In einem Arbeitsblatt-Fenster: die Druckvorschau</translation>
    </message>
    <message>
        <source>Ctrl+Return</source>
        <translation>Strg+Eingabe</translation>
    </message>
    <message>
        <source>In a worksheet: check the answers on the sheet that shows</source>
        <translation>In einem Arbeitsblatt: die Antworten auf dem sichtbaren Blatt prüfen</translation>
    </message>
    <message>
        <source>F8, Shift+F8</source>
        <translation>F8, Umschalt+F8</translation>
    </message>
    <message>
        <source>After a check: the next or previous answer to look at again</source>
        <translation>Nach dem Prüfen: die nächste oder vorige Antwort, die du noch einmal ansehen solltest</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>After a check: take the marks away</source>
        <translation>Nach dem Prüfen: die Markierungen wegnehmen</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Progress: sheets started and scores, printable</source>
        <translation>Fortschritt: angefangene Blätter und Ergebnisse, zum Ausdrucken</translation>
    </message>
    <message>
        <source>Right-click, Ctrl+Z</source>
        <translation>Rechtsklick, Strg+Z</translation>
    </message>
    <message>
        <source>In a worksheet: start the sheet over; undo that</source>
        <translation>In einem Arbeitsblatt: das Blatt neu beginnen; das rückgängig machen</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Strg+N</translation>
    </message>
    <message>
        <source>In a worksheet: a new practice sheet in place of the sheet that shows</source>
        <translation>In einem Arbeitsblatt: ein neues Übungsblatt statt des sichtbaren Blatts</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation>Strg+Umschalt+N</translation>
    </message>
    <message>
        <source>After Ctrl+N: the book&apos;s own sheet back, with what you typed on it</source>
        <translation>Nach Strg+N: das Blatt des Buchs zurück, mit allem, was du darauf geschrieben hast</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>This help</source>
        <translation>Diese Hilfe</translation>
    </message>
    <message>
        <source>Mouse press on a key or note</source>
        <translation>Maustaste auf einer Taste oder Note</translation>
    </message>
    <message>
        <source>Hear it, for as long as the button is held</source>
        <translation>Sie hören, solange die Maustaste gedrückt bleibt</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Strg+H</translation>
    </message>
    <message>
        <source>Hear the chord typed in a chord box, the keys ticked in a scale row, a beat box&apos;s note, or a lesson page&apos;s first example</source>
        <translation>Den in ein Akkordfeld geschriebenen Akkord hören, die angekreuzten Tasten einer Tonleiterzeile, die Note eines Schlagfelds oder das erste Beispiel einer Lektionsseite</translation>
    </message>
    <message>
        <source>Ctrl+Shift+H</source>
        <translation>Strg+Umschalt+H</translation>
    </message>
    <message>
        <source>Hear the right chord or scale, or a lesson page&apos;s second example</source>
        <translation>Den richtigen Akkord oder die richtige Tonleiter hören, oder das zweite Beispiel einer Lektionsseite</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Strg+M</translation>
    </message>
    <message>
        <source>Sound off or on again</source>
        <translation>Ton aus oder wieder an</translation>
    </message>
</context>
<context>
    <name>print</name>
    <message>
        <source>This sheet</source>
        <translation>Dieses Blatt</translation>
    </message>
    <message>
        <source>Every sheet of every worksheet</source>
        <translation>Alle Blätter aller Arbeitsblätter</translation>
    </message>
    <message>
        <source>Answer keys as shown</source>
        <translation>Lösungen wie angezeigt</translation>
    </message>
    <message>
        <source>Answer keys covered (learner&apos;s copy)</source>
        <translation>Lösungen verdeckt (für Lernende)</translation>
    </message>
    <message>
        <source>Answer keys uncovered (teacher&apos;s copy)</source>
        <translation>Lösungen aufgedeckt (für Lehrkräfte)</translation>
    </message>
    <message>
        <source>&amp;Print:</source>
        <translation>&amp;Drucken:</translation>
    </message>
    <message>
        <source>New practice sets</source>
        <translation>Neue Übungssätze</translation>
    </message>
    <message>
        <source> sets</source>
        <translation> Sätze</translation>
    </message>
    <message>
        <source>Number of practice sets</source>
        <translation>Anzahl der Übungssätze</translation>
    </message>
    <message>
        <source>Seed of the practice sets</source>
        <translation>Startwert der Übungssätze</translation>
    </message>
    <message>
        <source>The same seed prints the same sets: print the learners&apos; copies, then the keys.</source>
        <translation>Derselbe Startwert druckt dieselben Sätze: erst die Blätter für die Lernenden drucken, dann die Lösungen.</translation>
    </message>
    <message>
        <source>&amp;Seed:</source>
        <translation>&amp;Startwert:</translation>
    </message>
</context>
<context>
    <name>window</name>
    <message>
        <source>Unexpected error</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
    <message>
        <source>Scroll the window sideways</source>
        <translation>Das Fenster seitwärts rollen</translation>
    </message>
    <message>
        <source>Scroll the window up and down</source>
        <translation>Das Fenster auf und ab rollen</translation>
    </message>
</context>
<context>
    <name>work</name>
    <message>
        <source>Start this sheet over</source>
        <translation>Dieses Blatt neu beginnen</translation>
    </message>
    <message>
        <source>Start this worksheet over</source>
        <translation>Dieses Arbeitsblatt neu beginnen</translation>
    </message>
</context>
</TS>
