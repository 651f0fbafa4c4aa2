<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Amarillo</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>annotate.selected.hint</source>
        <translation>Annotation sélectionnée : faites-la glisser pour la déplacer ou appuyez sur Suppr pour la supprimer.</translation>
    </message>
    <message>
        <source>Anotación eliminada.</source>
        <translation>Annotation supprimée.</translation>
    </message>
    <message>
        <source>Anotación movida.</source>
        <translation>Annotation déplacée.</translation>
    </message>
    <message>
        <source>Azul</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Dibujar</source>
        <translation>Dessiner</translation>
    </message>
    <message>
        <source>Hecho</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>link.open.confirm</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>link.open.message</source>
        <translation>%1 s’ouvrira dans l’application par défaut.</translation>
    </message>
    <message>
        <source>link.open.title</source>
        <translation>Ouvrir le lien ?</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Nueva nota</source>
        <translation>Nouvelle note</translation>
    </message>
    <message>
        <source>Resaltar</source>
        <translation>Surligner</translation>
    </message>
    <message>
        <source>Rojo</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Rosa</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Salir del modo anotación</source>
        <translation>Quitter le mode annotation</translation>
    </message>
    <message>
        <source>search.counter</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>search.findNext</source>
        <translation>Résultat suivant</translation>
    </message>
    <message>
        <source>search.findPrevious</source>
        <translation>Résultat précédent</translation>
    </message>
    <message>
        <source>search.noResults</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>search.placeholder</source>
        <translation>Rechercher dans le document</translation>
    </message>
    <message>
        <source>Subrayar</source>
        <translation>Souligner</translation>
    </message>
    <message>
        <source>Tachar</source>
        <translation>Barrer</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>viewer.pagesArea</source>
        <translation>Pages du document</translation>
    </message>
    <message numerus="yes">
        <source>search.searching</source>
        <translation>
            <numerusform>Recherche… %1 trouvé</numerusform>
            <numerusform>Recherche… %1 trouvés</numerusform>
        </translation>
    </message>
    <message>
        <source>viewer.pageUndrawable</source>
        <translation>Cette page ne peut pas être affichée : son rendu demanderait plus de mémoire qu’il n’est permis pour une page.</translation>
    </message>
</context>
</TS>
