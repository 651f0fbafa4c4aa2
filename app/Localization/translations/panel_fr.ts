<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Herramientas</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>toolsearch.placeholder</source>
        <translation>Rechercher un outil</translation>
    </message>
    <message>
        <source>Limpiar</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Elige una herramienta para ver sus opciones.</source>
        <translation>Choisissez un outil pour voir ses options.</translation>
    </message>
    <message>
        <source>toolsearch.noResults</source>
        <translation>Aucun outil ne correspond à la recherche.</translation>
    </message>
    <message>
        <source>Expandido</source>
        <translation>Développé</translation>
    </message>
    <message>
        <source>Colapsado</source>
        <translation>Réduit</translation>
    </message>
    <message>
        <source>Procesado 100% en este dispositivo — cero red</source>
        <translation>Traité à 100 % sur cet appareil, sans connexion réseau</translation>
    </message>
    <message>
        <source>file.removeNamed</source>
        <translation>Retirer « %1 »</translation>
    </message>
    <message>
        <source>Se aplicará a todas las páginas.</source>
        <translation>S’appliquera à toutes les pages.</translation>
    </message>
    <message>
        <source>tools.formUnavailable</source>
        <translation>Les options de cet outil ne sont pas disponibles dans cette version.</translation>
    </message>
    <message numerus="yes">
        <source>doc.scope.selectedPages</source>
        <translation>
            <numerusform>S’appliquera à %1 page sélectionnée.</numerusform>
            <numerusform>S’appliquera à %1 pages sélectionnées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Este archivo nunca sale de tu Mac. La app no hace ninguna petición de red al procesarlo.</source>
        <translation>Ce fichier ne quitte jamais votre ordinateur. L’application ne fait aucune requête réseau pour le traiter.</translation>
    </message>
    <message>
        <source>¿Borrar las páginas seleccionadas?</source>
        <translation>Supprimer les pages sélectionnées ?</translation>
    </message>
    <message>
        <source>toolsPanel.close</source>
        <translation>Fermer le panneau des outils</translation>
    </message>
</context>
</TS>
