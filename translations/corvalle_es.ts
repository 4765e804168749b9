<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>answers</name>
    <message>
        <source>on the first line of the %1</source>
        <translation>en la primera línea del %1</translation>
    </message>
    <message>
        <source>in the first space of the %1</source>
        <translation>en el primer espacio del %1</translation>
    </message>
    <message>
        <source>on the second line of the %1</source>
        <translation>en la segunda línea del %1</translation>
    </message>
    <message>
        <source>in the second space of the %1</source>
        <translation>en el segundo espacio del %1</translation>
    </message>
    <message>
        <source>on the third line of the %1</source>
        <translation>en la tercera línea del %1</translation>
    </message>
    <message>
        <source>in the third space of the %1</source>
        <translation>en el tercer espacio del %1</translation>
    </message>
    <message>
        <source>on the fourth line of the %1</source>
        <translation>en la cuarta línea del %1</translation>
    </message>
    <message>
        <source>in the fourth space of the %1</source>
        <translation>en el cuarto espacio del %1</translation>
    </message>
    <message>
        <source>on the fifth line of the %1</source>
        <translation>en la quinta línea del %1</translation>
    </message>
    <message>
        <source>treble staff</source>
        <translation>pentagrama en clave de sol</translation>
    </message>
    <message>
        <source>bass staff</source>
        <translation>pentagrama en clave de fa</translation>
    </message>
    <message>
        <source>a whole note</source>
        <translation>una redonda</translation>
    </message>
    <message>
        <source>a half note</source>
        <translation>una blanca</translation>
    </message>
    <message>
        <source>a quarter note</source>
        <translation>una negra</translation>
    </message>
    <message>
        <source>an eighth note</source>
        <translation>una corchea</translation>
    </message>
    <message>
        <source>a sixteenth note</source>
        <translation>una semicorchea</translation>
    </message>
    <message>
        <source>In %1 %2 gets one beat.</source>
        <translation>En %1, %2 vale un tiempo.</translation>
    </message>
    <message>
        <source>In %1 %2 gets one beat, so %3 gets %4.</source>
        <translation>En %1, %2 vale un tiempo, así que %3 vale %4.</translation>
    </message>
    <message>
        <source>This is not a number of beats.</source>
        <translation>Esto no es un número de tiempos.</translation>
    </message>
    <message>
        <source>B names the black key below H: B flat.</source>
        <translation>En alemán, B es la tecla negra a la izquierda de H: Si bemol.</translation>
    </message>
    <message>
        <source>This note sits %1: %2.</source>
        <translation>Esta nota está %1: %2.</translation>
    </message>
    <message>
        <source>This is not a letter from A to G.</source>
        <translation>No es una letra de la A a la G.</translation>
    </message>
    <message>
        <source>This is not a note name.</source>
        <translation>No es un nombre de nota.</translation>
    </message>
    <message>
        <source>This white key is %1.</source>
        <translation>Esta tecla blanca es %1.</translation>
    </message>
    <message>
        <source>This black key is %1 or %2.</source>
        <translation>Esta tecla negra es %1 o %2.</translation>
    </message>
    <message>
        <source>This black key is %1 or %2; it shows %3, so the box takes %4.</source>
        <translation>Esta tecla negra es %1 o %2; muestra %3, así que la casilla lleva %4.</translation>
    </message>
    <message>
        <source>This is not a key name.</source>
        <translation>No es un nombre de tecla.</translation>
    </message>
    <message>
        <source>Write one key name.</source>
        <translation>Escribe un solo nombre de tecla.</translation>
    </message>
    <message>
        <source>a major chord</source>
        <translation>un acorde mayor</translation>
    </message>
    <message>
        <source>a minor chord</source>
        <translation>un acorde menor</translation>
    </message>
    <message>
        <source>a 7th chord</source>
        <translation>un acorde de séptima</translation>
    </message>
    <message>
        <source>a major 7th chord</source>
        <translation>un acorde de séptima mayor</translation>
    </message>
    <message>
        <source>a minor 7th chord</source>
        <translation>un acorde menor con séptima</translation>
    </message>
    <message>
        <source>A major chord</source>
        <translation>Un acorde mayor</translation>
    </message>
    <message>
        <source>A minor chord</source>
        <translation>Un acorde menor</translation>
    </message>
    <message>
        <source>A 7th chord</source>
        <translation>Un acorde de séptima</translation>
    </message>
    <message>
        <source>A major 7th chord</source>
        <translation>Un acorde de séptima mayor</translation>
    </message>
    <message>
        <source>A minor 7th chord</source>
        <translation>Un acorde menor con séptima</translation>
    </message>
    <message>
        <source>%1 half steps, then %2</source>
        <translation>%1 semitonos, luego %2</translation>
    </message>
    <message>
        <source>%1 half steps, then %2, then %3</source>
        <translation>%1 semitonos, luego %2, luego %3</translation>
    </message>
    <message>
        <source>1 half step</source>
        <translation>1 semitono</translation>
    </message>
    <message>
        <source>%1 half steps</source>
        <translation>%1 semitonos</translation>
    </message>
    <message>
        <source>%1: %2: %3 on %4.</source>
        <translation>%1: %2: %3 sobre %4.</translation>
    </message>
    <message>
        <source>This is not a list of key names.</source>
        <translation>No es una lista de nombres de teclas.</translation>
    </message>
    <message>
        <source>The right keys; written from its first key upwards: %1.</source>
        <translation>Las teclas correctas; escritas desde la primera hacia arriba: %1.</translation>
    </message>
    <message>
        <source>%1 has %2 keys: %3.</source>
        <translation>%1 tiene %2 teclas: %3.</translation>
    </message>
    <message>
        <source>This chord starts on %1: %2.</source>
        <translation>Este acorde empieza en %1: %2.</translation>
    </message>
    <message>
        <source>%1 is %2 above %3; %4 needs %5: %6.</source>
        <translation>%1 está %2 por encima de %3; %4 necesita %5: %6.</translation>
    </message>
    <message>
        <source>soprano</source>
        <translation>de soprano</translation>
    </message>
    <message>
        <source>alto</source>
        <translation>de contralto</translation>
    </message>
    <message>
        <source>tenor</source>
        <translation>de tenor</translation>
    </message>
    <message>
        <source>bass</source>
        <translation>de bajo</translation>
    </message>
    <message>
        <source>The %1 part reads %2.</source>
        <translation>La parte %1 se lee %2.</translation>
    </message>
    <message>
        <source>This is not a list of note names.</source>
        <translation>No es una lista de nombres de notas.</translation>
    </message>
    <message>
        <source>The %1 part has %2 notes: %3.</source>
        <translation>La parte %1 tiene %2 notas: %3.</translation>
    </message>
    <message>
        <source>Note %1 of the %2 part sits %3, with a sharp: %4.</source>
        <translation>La nota %1 de la parte %2 está %3, con sostenido: %4.</translation>
    </message>
    <message>
        <source>Note %1 of the %2 part sits %3: %4.</source>
        <translation>La nota %1 de la parte %2 está %3: %4.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Incorrecto</translation>
    </message>
    <message>
        <source>Not answered</source>
        <translation>Sin respuesta</translation>
    </message>
    <message>
        <source>Nothing is written here yet.</source>
        <translation>Aquí todavía no hay nada escrito.</translation>
    </message>
    <message>
        <source>These are tick boxes.</source>
        <translation>Son casillas para marcar.</translation>
    </message>
    <message>
        <source>No key is ticked yet.</source>
        <translation>Todavía no hay ninguna tecla marcada.</translation>
    </message>
    <message>
        <source>The scale of %1 is %2 (W W H W W W H): tick %3, key %4.</source>
        <translation>La escala de %1 mayor es %2 (T T S T T T S): marca %3, tecla %4.</translation>
    </message>
    <message>
        <source>The scale of %1 is %2 (W W H W W W H): %3, key %4, is not in it.</source>
        <translation>La escala de %1 mayor es %2 (T T S T T T S): %3, tecla %4, no está en ella.</translation>
    </message>
    <message>
        <source>The scale of %1 is %2 (W W H W W W H).</source>
        <translation>La escala de %1 mayor es %2 (T T S T T T S).</translation>
    </message>
    <message>
        <source>Answer marks</source>
        <translation>Marcas de las respuestas</translation>
    </message>
    <message>
        <source>Your answers</source>
        <translation>Tus respuestas</translation>
    </message>
    <message>
        <source>Places to look at again</source>
        <translation>Para revisar</translation>
    </message>
    <message>
        <source>Scale of %1, sheet %2</source>
        <translation>Escala de %1 mayor, hoja %2</translation>
    </message>
    <message>
        <source>Check my answers</source>
        <translation>Comprobar mis respuestas</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <translation>%1 de %2 correctas</translation>
    </message>
    <message>
        <source>. %1 to look at again.</source>
        <translation>. %1 para revisar.</translation>
    </message>
    <message>
        <source>Sheet %1: </source>
        <translation>Hoja %1: </translation>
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
        <translation>Alt+W, Alt+letra subrayada</translation>
    </message>
    <message>
        <source>The tab whose letter is underlined (W: Welcome)</source>
        <translation>La pestaña cuya letra está subrayada (W: Welcome)</translation>
    </message>
    <message>
        <source>Left, Right, Up, Down</source>
        <translation>Flechas izquierda, derecha, arriba, abajo</translation>
    </message>
    <message>
        <source>On a row of tabs: the tab beside</source>
        <translation>En una fila de pestañas: la pestaña de al lado</translation>
    </message>
    <message>
        <source>Ctrl+Tab, Ctrl+Shift+Tab</source>
        <translation>Ctrl+Tab, Ctrl+Mayús+Tab</translation>
    </message>
    <message>
        <source>Next or previous page of the tabs in use</source>
        <translation>Página siguiente o anterior de las pestañas en uso</translation>
    </message>
    <message>
        <source>Ctrl+PageDown, Ctrl+PageUp</source>
        <translation>Ctrl+AvPág, Ctrl+RePág</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Mayús+Tab</translation>
    </message>
    <message>
        <source>Next or previous box, button or row of tabs</source>
        <translation>Casilla, botón o fila de pestañas siguiente o anterior</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Press the button in use, or the OK button</source>
        <translation>Pulsar el botón en uso, o el botón OK</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Press the button in use, tick or untick a box</source>
        <translation>Pulsar el botón en uso, marcar o desmarcar una casilla</translation>
    </message>
    <message>
        <source>Alt+R</source>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>On the Welcome page: A Reason to Sing</source>
        <translation>En la página Welcome: A Reason to Sing</translation>
    </message>
    <message>
        <source>Print button</source>
        <translation>Botón Print</translation>
    </message>
    <message>
        <source>Print the worksheet as it shows, on the default printer</source>
        <translation>Imprimir la hoja de ejercicios tal como se ve, en la impresora predeterminada</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>In a worksheet window: the print preview</source>
        <translation>En una ventana de ejercicios: la vista previa de impresión</translation>
    </message>
    <message>
        <source>Ctrl+Return</source>
        <translation>Ctrl+Intro</translation>
    </message>
    <message>
        <source>In a worksheet: check the answers on the sheet that shows</source>
        <translation>En una hoja de ejercicios: comprobar las respuestas de la hoja que se ve</translation>
    </message>
    <message>
        <source>F8, Shift+F8</source>
        <translation>F8, Mayús+F8</translation>
    </message>
    <message>
        <source>After a check: the next or previous answer to look at again</source>
        <translation>Después de comprobar: la respuesta siguiente o anterior que hay que revisar</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>After a check: take the marks away</source>
        <translation>Después de comprobar: quitar las marcas</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Progress: sheets started and scores, printable</source>
        <translation>Progreso: hojas empezadas y resultados, para imprimir</translation>
    </message>
    <message>
        <source>Right-click, Ctrl+Z</source>
        <translation>Clic derecho, Ctrl+Z</translation>
    </message>
    <message>
        <source>In a worksheet: start the sheet over; undo that</source>
        <translation>En una hoja de ejercicios: empezar la hoja de nuevo; deshacerlo</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>In a worksheet: a new practice sheet in place of the sheet that shows</source>
        <translation>En una hoja de ejercicios: una hoja de práctica nueva en lugar de la que se ve</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Mayús+N</translation>
    </message>
    <message>
        <source>After Ctrl+N: the book&apos;s own sheet back, with what you typed on it</source>
        <translation>Después de Ctrl+N: vuelve la hoja del libro, con lo que escribiste en ella</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>This help</source>
        <translation>Esta ayuda</translation>
    </message>
    <message>
        <source>Mouse press on a key or note</source>
        <translation>Pulsar con el ratón una tecla o una nota</translation>
    </message>
    <message>
        <source>Hear it, for as long as the button is held</source>
        <translation>Oírla mientras se mantiene pulsado el botón</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Hear the chord typed in a chord box, the keys ticked in a scale row, a beat box&apos;s note, or a lesson page&apos;s first example</source>
        <translation>Oír el acorde escrito en una casilla de acorde, las teclas marcadas en una fila de escala, la nota de una casilla de tiempos o el primer ejemplo de una página de lección</translation>
    </message>
    <message>
        <source>Ctrl+Shift+H</source>
        <translation>Ctrl+Mayús+H</translation>
    </message>
    <message>
        <source>Hear the right chord or scale, or a lesson page&apos;s second example</source>
        <translation>Oír el acorde o la escala correctos, o el segundo ejemplo de una página de lección</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Sound off or on again</source>
        <translation>Quitar el sonido o volver a ponerlo</translation>
    </message>
</context>
<context>
    <name>print</name>
    <message>
        <source>This sheet</source>
        <translation>Esta hoja</translation>
    </message>
    <message>
        <source>Every sheet of every worksheet</source>
        <translation>Todas las hojas de todos los ejercicios</translation>
    </message>
    <message>
        <source>Answer keys as shown</source>
        <translation>Soluciones como se ven</translation>
    </message>
    <message>
        <source>Answer keys covered (learner&apos;s copy)</source>
        <translation>Soluciones tapadas (copia del alumno)</translation>
    </message>
    <message>
        <source>Answer keys uncovered (teacher&apos;s copy)</source>
        <translation>Soluciones destapadas (copia del profesor)</translation>
    </message>
    <message>
        <source>&amp;Print:</source>
        <translation>&amp;Imprimir:</translation>
    </message>
    <message>
        <source>New practice sets</source>
        <translation>Series de práctica nuevas</translation>
    </message>
    <message>
        <source> sets</source>
        <translation> series</translation>
    </message>
    <message>
        <source>Number of practice sets</source>
        <translation>Número de series de práctica</translation>
    </message>
    <message>
        <source>Seed of the practice sets</source>
        <translation>Semilla de las series de práctica</translation>
    </message>
    <message>
        <source>The same seed prints the same sets: print the learners&apos; copies, then the keys.</source>
        <translation>La misma semilla imprime las mismas series: imprime primero las copias de los alumnos y después las soluciones.</translation>
    </message>
    <message>
        <source>&amp;Seed:</source>
        <translation>&amp;Semilla:</translation>
    </message>
</context>
<context>
    <name>window</name>
    <message>
        <source>Unexpected error</source>
        <translation>Error inesperado</translation>
    </message>
    <message>
        <source>Scroll the window sideways</source>
        <translation>Desplazar la ventana a los lados</translation>
    </message>
    <message>
        <source>Scroll the window up and down</source>
        <translation>Desplazar la ventana arriba y abajo</translation>
    </message>
</context>
<context>
    <name>work</name>
    <message>
        <source>Start this sheet over</source>
        <translation>Empezar esta hoja de nuevo</translation>
    </message>
    <message>
        <source>Start this worksheet over</source>
        <translation>Empezar este ejercicio entero de nuevo</translation>
    </message>
</context>
</TS>
