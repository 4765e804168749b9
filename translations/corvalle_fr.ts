<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>answers</name>
    <message>
        <source>on the first line of the %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in the first space of the %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on the second line of the %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in the second space of the %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on the third line of the %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in the third space of the %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on the fourth line of the %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in the fourth space of the %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on the fifth line of the %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>treble staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bass staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a whole note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a half note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a quarter note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an eighth note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a sixteenth note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In %1 %2 gets one beat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In %1 %2 gets one beat, so %3 gets %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a number of beats.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B names the black key below H: B flat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This note sits %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a letter from A to G.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a note name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This white key is %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This black key is %1 or %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This black key is %1 or %2; it shows %3, so the box takes %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a key name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write one key name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a major chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a minor chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a 7th chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a major 7th chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a minor 7th chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A major chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A minor chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A 7th chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A major 7th chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A minor 7th chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 half steps, then %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 half steps, then %2, then %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 half step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 half steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2: %3 on %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a list of key names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The right keys; written from its first key upwards: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has %2 keys: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This chord starts on %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is %2 above %3; %4 needs %5: %6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>soprano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tenor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 part reads %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a list of note names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 part has %2 notes: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note %1 of the %2 part sits %3, with a sharp: %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note %1 of the %2 part sits %3: %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not answered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is written here yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These are tick boxes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No key is ticked yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scale of %1 is %2 (W W H W W W H): tick %3, key %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scale of %1 is %2 (W W H W W W H): %3, key %4, is not in it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scale of %1 is %2 (W W H W W W H).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
