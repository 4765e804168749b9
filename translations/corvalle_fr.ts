<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>answers</name>
    <message>
        <source>on the first line of the %1</source>
        <translation>sur la première ligne de la %1</translation>
    </message>
    <message>
        <source>in the first space of the %1</source>
        <translation>dans le premier interligne de la %1</translation>
    </message>
    <message>
        <source>on the second line of the %1</source>
        <translation>sur la deuxième ligne de la %1</translation>
    </message>
    <message>
        <source>in the second space of the %1</source>
        <translation>dans le deuxième interligne de la %1</translation>
    </message>
    <message>
        <source>on the third line of the %1</source>
        <translation>sur la troisième ligne de la %1</translation>
    </message>
    <message>
        <source>in the third space of the %1</source>
        <translation>dans le troisième interligne de la %1</translation>
    </message>
    <message>
        <source>on the fourth line of the %1</source>
        <translation>sur la quatrième ligne de la %1</translation>
    </message>
    <message>
        <source>in the fourth space of the %1</source>
        <translation>dans le quatrième interligne de la %1</translation>
    </message>
    <message>
        <source>on the fifth line of the %1</source>
        <translation>sur la cinquième ligne de la %1</translation>
    </message>
    <message>
        <source>treble staff</source>
        <translation>portée en clé de sol</translation>
    </message>
    <message>
        <source>bass staff</source>
        <translation>portée en clé de fa</translation>
    </message>
    <message>
        <source>a whole note</source>
        <translation>une ronde</translation>
    </message>
    <message>
        <source>a half note</source>
        <translation>une blanche</translation>
    </message>
    <message>
        <source>a quarter note</source>
        <translation>une noire</translation>
    </message>
    <message>
        <source>an eighth note</source>
        <translation>une croche</translation>
    </message>
    <message>
        <source>a sixteenth note</source>
        <translation>une double croche</translation>
    </message>
    <message>
        <source>In %1 %2 gets one beat.</source>
        <translation>En %1, %2 vaut un temps.</translation>
    </message>
    <message>
        <source>In %1 %2 gets one beat, so %3 gets %4.</source>
        <translation>En %1, %2 vaut un temps, donc %3 vaut %4.</translation>
    </message>
    <message>
        <source>This is not a number of beats.</source>
        <translation>Ce n&apos;est pas un nombre de temps.</translation>
    </message>
    <message>
        <source>B names the black key below H: B flat.</source>
        <translation>En allemand, B désigne la touche noire à gauche de H&#xa0;: Si bémol.</translation>
    </message>
    <message>
        <source>This note sits %1: %2.</source>
        <translation>Cette note est %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>This is not a letter from A to G.</source>
        <translation>Ce n&apos;est pas une lettre de A à G.</translation>
    </message>
    <message>
        <source>This is not a note name.</source>
        <translation>Ce n&apos;est pas un nom de note.</translation>
    </message>
    <message>
        <source>This white key is %1.</source>
        <translation>Cette touche blanche est %1.</translation>
    </message>
    <message>
        <source>This black key is %1 or %2.</source>
        <translation>Cette touche noire est %1 ou %2.</translation>
    </message>
    <message>
        <source>This black key is %1 or %2; it shows %3, so the box takes %4.</source>
        <translation>Cette touche noire est %1 ou %2&#xa0;; elle porte %3, donc la case attend %4.</translation>
    </message>
    <message>
        <source>This is not a key name.</source>
        <translation>Ce n&apos;est pas un nom de touche.</translation>
    </message>
    <message>
        <source>Write one key name.</source>
        <translation>Écris un seul nom de touche.</translation>
    </message>
    <message>
        <source>a major chord</source>
        <translation>un accord majeur</translation>
    </message>
    <message>
        <source>a minor chord</source>
        <translation>un accord mineur</translation>
    </message>
    <message>
        <source>a 7th chord</source>
        <translation>un accord de septième</translation>
    </message>
    <message>
        <source>a major 7th chord</source>
        <translation>un accord de septième majeure</translation>
    </message>
    <message>
        <source>a minor 7th chord</source>
        <translation>un accord mineur septième</translation>
    </message>
    <message>
        <source>A major chord</source>
        <translation>Un accord majeur</translation>
    </message>
    <message>
        <source>A minor chord</source>
        <translation>Un accord mineur</translation>
    </message>
    <message>
        <source>A 7th chord</source>
        <translation>Un accord de septième</translation>
    </message>
    <message>
        <source>A major 7th chord</source>
        <translation>Un accord de septième majeure</translation>
    </message>
    <message>
        <source>A minor 7th chord</source>
        <translation>Un accord mineur septième</translation>
    </message>
    <message>
        <source>%1 half steps, then %2</source>
        <translation>%1 demi-tons, puis %2</translation>
    </message>
    <message>
        <source>%1 half steps, then %2, then %3</source>
        <translation>%1 demi-tons, puis %2, puis %3</translation>
    </message>
    <message>
        <source>1 half step</source>
        <translation>1 demi-ton</translation>
    </message>
    <message>
        <source>%1 half steps</source>
        <translation>%1 demi-tons</translation>
    </message>
    <message>
        <source>%1: %2: %3 on %4.</source>
        <translation>%1&#xa0;: %2&#xa0;: %3 sur %4.</translation>
    </message>
    <message>
        <source>This is not a list of key names.</source>
        <translation>Ce n&apos;est pas une liste de noms de touches.</translation>
    </message>
    <message>
        <source>The right keys; written from its first key upwards: %1.</source>
        <translation>Les bonnes touches&#xa0;; écrites de la première vers le haut&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 has %2 keys: %3.</source>
        <translation>%1 a %2 touches&#xa0;: %3.</translation>
    </message>
    <message>
        <source>This chord starts on %1: %2.</source>
        <translation>Cet accord commence sur %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 is %2 above %3; %4 needs %5: %6.</source>
        <translation>%1 est %2 au-dessus de %3&#xa0;; %4 en demande %5&#xa0;: %6.</translation>
    </message>
    <message>
        <source>soprano</source>
        <translation>de soprano</translation>
    </message>
    <message>
        <source>alto</source>
        <translation>d&apos;alto</translation>
    </message>
    <message>
        <source>tenor</source>
        <translation>de ténor</translation>
    </message>
    <message>
        <source>bass</source>
        <translation>de basse</translation>
    </message>
    <message>
        <source>The %1 part reads %2.</source>
        <translation>La partie %1 se lit %2.</translation>
    </message>
    <message>
        <source>This is not a list of note names.</source>
        <translation>Ce n&apos;est pas une liste de noms de notes.</translation>
    </message>
    <message>
        <source>The %1 part has %2 notes: %3.</source>
        <translation>La partie %1 a %2 notes&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Note %1 of the %2 part sits %3, with a sharp: %4.</source>
        <translation>La note %1 de la partie %2 est %3, avec un dièse&#xa0;: %4.</translation>
    </message>
    <message>
        <source>Note %1 of the %2 part sits %3: %4.</source>
        <translation>La note %1 de la partie %2 est %3&#xa0;: %4.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>Not answered</source>
        <translation>Sans réponse</translation>
    </message>
    <message>
        <source>Nothing is written here yet.</source>
        <translation>Rien n&apos;est encore écrit ici.</translation>
    </message>
    <message>
        <source>These are tick boxes.</source>
        <translation>Ce sont des cases à cocher.</translation>
    </message>
    <message>
        <source>No key is ticked yet.</source>
        <translation>Aucune touche n&apos;est encore cochée.</translation>
    </message>
    <message>
        <source>The scale of %1 is %2 (W W H W W W H): tick %3, key %4.</source>
        <translation>La gamme de %1 majeur est %2 (T T ½ T T T ½)&#xa0;: coche %3, touche %4.</translation>
    </message>
    <message>
        <source>The scale of %1 is %2 (W W H W W W H): %3, key %4, is not in it.</source>
        <translation>La gamme de %1 majeur est %2 (T T ½ T T T ½)&#xa0;: %3, touche %4, n&apos;en fait pas partie.</translation>
    </message>
    <message>
        <source>The scale of %1 is %2 (W W H W W W H).</source>
        <translation>La gamme de %1 majeur est %2 (T T ½ T T T ½).</translation>
    </message>
    <message>
        <source>Answer marks</source>
        <translation>Marques des réponses</translation>
    </message>
    <message>
        <source>Your answers</source>
        <translation>Tes réponses</translation>
    </message>
    <message>
        <source>Places to look at again</source>
        <translation>À revoir</translation>
    </message>
    <message>
        <source>Scale of %1, sheet %2</source>
        <translation>Gamme de %1 majeur, feuille %2</translation>
    </message>
    <message>
        <source>Check my answers</source>
        <translation>Vérifier mes réponses</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <translation>%1 sur %2 justes</translation>
    </message>
    <message>
        <source>. %1 to look at again.</source>
        <translation>. %1 à revoir.</translation>
    </message>
    <message>
        <source>Sheet %1: </source>
        <translation>Feuille %1&#xa0;: </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>Alt+W, Alt+underlined letter</source>
        <translation>Alt+W, Alt+lettre soulignée</translation>
    </message>
    <message>
        <source>The tab whose letter is underlined (W: Welcome)</source>
        <translation>L&apos;onglet dont la lettre est soulignée (W&#xa0;: Welcome)</translation>
    </message>
    <message>
        <source>Left, Right, Up, Down</source>
        <translation>Flèches gauche, droite, haut, bas</translation>
    </message>
    <message>
        <source>On a row of tabs: the tab beside</source>
        <translation>Sur une rangée d&apos;onglets&#xa0;: l&apos;onglet voisin</translation>
    </message>
    <message>
        <source>Ctrl+Tab, Ctrl+Shift+Tab</source>
        <translation>Ctrl+Tab, Ctrl+Maj+Tab</translation>
    </message>
    <message>
        <source>Next or previous page of the tabs in use</source>
        <translation>Page suivante ou précédente des onglets en cours</translation>
    </message>
    <message>
        <source>Ctrl+PageDown, Ctrl+PageUp</source>
        <translation>Ctrl+Pg.Suiv, Ctrl+Pg.Préc</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Maj+Tab</translation>
    </message>
    <message>
        <source>Next or previous box, button or row of tabs</source>
        <translation>Case, bouton ou rangée d&apos;onglets suivants ou précédents</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Press the button in use, or the OK button</source>
        <translation>Appuyer sur le bouton en cours, ou sur le bouton OK</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Press the button in use, tick or untick a box</source>
        <translation>Appuyer sur le bouton en cours, cocher ou décocher une case</translation>
    </message>
    <message>
        <source>Alt+R</source>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>On the Welcome page: A Reason to Sing</source>
        <translation>Sur la page Welcome&#xa0;: A Reason to Sing</translation>
    </message>
    <message>
        <source>Print button</source>
        <translation>Bouton Print</translation>
    </message>
    <message>
        <source>Print the worksheet as it shows, on the default printer</source>
        <translation>Imprimer la feuille d&apos;exercices telle qu&apos;elle s&apos;affiche, sur l&apos;imprimante par défaut</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>In a worksheet window: the print preview</source>
        <translation>Dans une fenêtre d&apos;exercices&#xa0;: l&apos;aperçu avant impression</translation>
    </message>
    <message>
        <source>Ctrl+Return</source>
        <translation>Ctrl+Entrée</translation>
    </message>
    <message>
        <source>In a worksheet: check the answers on the sheet that shows</source>
        <translation>Dans une feuille d&apos;exercices&#xa0;: vérifier les réponses de la feuille affichée</translation>
    </message>
    <message>
        <source>F8, Shift+F8</source>
        <translation>F8, Maj+F8</translation>
    </message>
    <message>
        <source>After a check: the next or previous answer to look at again</source>
        <translation>Après une vérification&#xa0;: la réponse suivante ou précédente à revoir</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>After a check: take the marks away</source>
        <translation>Après une vérification&#xa0;: enlever les marques</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Progress: sheets started and scores, printable</source>
        <translation>Progrès&#xa0;: feuilles commencées et résultats, à imprimer</translation>
    </message>
    <message>
        <source>Right-click, Ctrl+Z</source>
        <translation>Clic droit, Ctrl+Z</translation>
    </message>
    <message>
        <source>In a worksheet: start the sheet over; undo that</source>
        <translation>Dans une feuille d&apos;exercices&#xa0;: recommencer la feuille&#xa0;; l&apos;annuler</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>In a worksheet: a new practice sheet in place of the sheet that shows</source>
        <translation>Dans une feuille d&apos;exercices&#xa0;: une nouvelle feuille d&apos;entraînement à la place de celle affichée</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Maj+N</translation>
    </message>
    <message>
        <source>After Ctrl+N: the book&apos;s own sheet back, with what you typed on it</source>
        <translation>Après Ctrl+N&#xa0;: la feuille du livre revient, avec ce que tu y as écrit</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>This help</source>
        <translation>Cette aide</translation>
    </message>
    <message>
        <source>Mouse press on a key or note</source>
        <translation>Clic maintenu sur une touche ou une note</translation>
    </message>
    <message>
        <source>Hear it, for as long as the button is held</source>
        <translation>L&apos;entendre, tant que le bouton reste enfoncé</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Hear the chord typed in a chord box, the keys ticked in a scale row, a beat box&apos;s note, or a lesson page&apos;s first example</source>
        <translation>Entendre l&apos;accord écrit dans une case d&apos;accord, les touches cochées d&apos;une rangée de gamme, la note d&apos;une case de temps ou le premier exemple d&apos;une page de leçon</translation>
    </message>
    <message>
        <source>Ctrl+Shift+H</source>
        <translation>Ctrl+Maj+H</translation>
    </message>
    <message>
        <source>Hear the right chord or scale, or a lesson page&apos;s second example</source>
        <translation>Entendre le bon accord ou la bonne gamme, ou le deuxième exemple d&apos;une page de leçon</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Sound off or on again</source>
        <translation>Couper le son ou le remettre</translation>
    </message>
</context>
<context>
    <name>print</name>
    <message>
        <source>This sheet</source>
        <translation>Cette feuille</translation>
    </message>
    <message>
        <source>Every sheet of every worksheet</source>
        <translation>Toutes les feuilles de tous les exercices</translation>
    </message>
    <message>
        <source>Answer keys as shown</source>
        <translation>Corrigés tels qu&apos;affichés</translation>
    </message>
    <message>
        <source>Answer keys covered (learner&apos;s copy)</source>
        <translation>Corrigés cachés (copie de l&apos;élève)</translation>
    </message>
    <message>
        <source>Answer keys uncovered (teacher&apos;s copy)</source>
        <translation>Corrigés visibles (copie du professeur)</translation>
    </message>
    <message>
        <source>&amp;Print:</source>
        <translation>&amp;Imprimer&#xa0;:</translation>
    </message>
    <message>
        <source>New practice sets</source>
        <translation>Nouvelles séries d&apos;entraînement</translation>
    </message>
    <message>
        <source> sets</source>
        <translation> séries</translation>
    </message>
    <message>
        <source>Number of practice sets</source>
        <translation>Nombre de séries d&apos;entraînement</translation>
    </message>
    <message>
        <source>Seed of the practice sets</source>
        <translation>Graine des séries d&apos;entraînement</translation>
    </message>
    <message>
        <source>The same seed prints the same sets: print the learners&apos; copies, then the keys.</source>
        <translation>La même graine imprime les mêmes séries&#xa0;: imprime d&apos;abord les copies des élèves, puis les corrigés.</translation>
    </message>
    <message>
        <source>&amp;Seed:</source>
        <translation>&amp;Graine&#xa0;:</translation>
    </message>
</context>
<context>
    <name>window</name>
    <message>
        <source>Unexpected error</source>
        <translation>Erreur inattendue</translation>
    </message>
    <message>
        <source>Scroll the window sideways</source>
        <translation>Faire défiler la fenêtre sur le côté</translation>
    </message>
    <message>
        <source>Scroll the window up and down</source>
        <translation>Faire défiler la fenêtre vers le haut ou le bas</translation>
    </message>
</context>
<context>
    <name>work</name>
    <message>
        <source>Start this sheet over</source>
        <translation>Recommencer cette feuille</translation>
    </message>
    <message>
        <source>Start this worksheet over</source>
        <translation>Recommencer cet exercice en entier</translation>
    </message>
</context>
</TS>
