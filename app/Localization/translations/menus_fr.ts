<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>menu.file</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>menu.edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>menu.view</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>menu.window</source>
        <translation>F&amp;enêtre</translation>
    </message>
    <message>
        <source>menu.help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>menu.newWindow</source>
        <translation>Nouvelle fenêtre</translation>
    </message>
    <message>
        <source>Abrir…</source>
        <translation>Ouvrir…</translation>
    </message>
    <message>
        <source>recent.menu</source>
        <translation>Ouvrir un fichier récent</translation>
    </message>
    <message>
        <source>recent.empty</source>
        <translation>Aucun document récent</translation>
    </message>
    <message>
        <source>recent.clear</source>
        <translation>Effacer le menu</translation>
    </message>
    <message>
        <source>menu.quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>menu.redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>menu.cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>menu.copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>menu.paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>menu.selectAll</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>search.find</source>
        <translation>Rechercher…</translation>
    </message>
    <message>
        <source>menu.settings</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>view.mode.singlePage</source>
        <translation>Page unique</translation>
    </message>
    <message>
        <source>view.mode.continuous</source>
        <translation>Continu</translation>
    </message>
    <message>
        <source>view.mode.twoUp</source>
        <translation>Deux pages</translation>
    </message>
    <message>
        <source>view.mode.twoUpContinuous</source>
        <translation>Deux pages en continu</translation>
    </message>
    <message>
        <source>view.coverPage</source>
        <translation>Page de couverture</translation>
    </message>
    <message>
        <source>view.actualSize</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>view.fitWindow</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>view.firstPage</source>
        <translation>Première page</translation>
    </message>
    <message>
        <source>view.previousPage</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>view.nextPage</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>view.lastPage</source>
        <translation>Dernière page</translation>
    </message>
    <message>
        <source>view.speak</source>
        <translation>Lire à voix haute</translation>
    </message>
    <message>
        <source>view.pauseSpeaking</source>
        <translation>Suspendre la lecture</translation>
    </message>
    <message>
        <source>view.resumeSpeaking</source>
        <translation>Reprendre la lecture</translation>
    </message>
    <message>
        <source>view.stopSpeaking</source>
        <translation>Arrêter la lecture</translation>
    </message>
    <message>
        <source>batch.menuItem</source>
        <translation>Traitement par lots…</translation>
    </message>
    <message>
        <source>certSign.menuItem</source>
        <translation>Signer avec un certificat…</translation>
    </message>
    <message>
        <source>tab.next</source>
        <translation>Onglet suivant</translation>
    </message>
    <message>
        <source>tab.previous</source>
        <translation>Onglet précédent</translation>
    </message>
    <message>
        <source>about.menuTitle</source>
        <translation>À propos de Tessary</translation>
    </message>
    <message>
        <source>quit.batchRunning.title</source>
        <translation>Un lot est en cours</translation>
    </message>
    <message>
        <source>quit.batchRunning.message</source>
        <translation>Si vous quittez maintenant, les fichiers restants ne seront pas traités.</translation>
    </message>
    <message>
        <source>quit.batchRunning.quit</source>
        <translation>Quitter quand même</translation>
    </message>
    <message>
        <source>menu.tools</source>
        <translation>&amp;Outils</translation>
    </message>
</context>
</TS>
