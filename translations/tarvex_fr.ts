<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Catalogue</name>
    <message>
        <source>Bad area specification...</source>
        <translation>Surface mal spécifiée...</translation>
    </message>
    <message>
        <source>Not enough data points...</source>
        <translation>Pas assez de points de mesure...</translation>
    </message>
    <message>
        <source>Pressure not specified...</source>
        <translation>Pression non spécifiée...</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>Airflow [%s]</source>
        <translation>Débit volumique [%s]</translation>
    </message>
    <message>
        <source>Static pressure [%s]</source>
        <translation>Pression statique [%s]</translation>
    </message>
    <message>
        <source>Fan curves, speed range</source>
        <translation>Courbes, plage de vitesse</translation>
    </message>
    <message>
        <source>Catalogue speed</source>
        <translation>Vitesse du catalogue</translation>
    </message>
    <message>
        <source>Operating speed</source>
        <translation>Vitesse de fonctionnement</translation>
    </message>
    <message>
        <source>Part-load speeds</source>
        <translation>Vitesses à charge partielle</translation>
    </message>
    <message>
        <source>System curve</source>
        <translation>Courbe du réseau</translation>
    </message>
    <message>
        <source>Design duty</source>
        <translation>Point de fonctionnement</translation>
    </message>
    <message>
        <source>Operating point</source>
        <translation>Point de marche</translation>
    </message>
    <message>
        <source>Part load</source>
        <translation>Charge partielle</translation>
    </message>
    <message>
        <source>Part load outside limits</source>
        <translation>Charge partielle hors limites</translation>
    </message>
    <message>
        <source>At the operating speed, %0.0f rpm</source>
        <translation>À la vitesse de fonctionnement, %0.0f tr/min</translation>
    </message>
    <message>
        <source>Flow (%1)</source>
        <translation>Débit volumique (%1)</translation>
    </message>
    <message>
        <source>Pressures at catalogue air density, %0.3f kg/m³ (site air %0.3f kg/m³)</source>
        <translation>Pressions à la masse volumique du catalogue, %0.3f kg/m³ (air du site %0.3f kg/m³)</translation>
    </message>
</context>
<context>
    <name>Datasheet</name>
    <message>
        <source>Project No. </source>
        <translation>Projet n° </translation>
    </message>
    <message>
        <source>, Revision </source>
        <translation>, révision </translation>
    </message>
    <message>
        <source>Client: </source>
        <translation>Client : </translation>
    </message>
    <message>
        <source>Site: </source>
        <translation>Site : </translation>
    </message>
    <message>
        <source>Engineer: </source>
        <translation>Ingénieur : </translation>
    </message>
    <message>
        <source>Checker: </source>
        <translation>Vérificateur : </translation>
    </message>
    <message>
        <source>Revision date: </source>
        <translation>Date de révision : </translation>
    </message>
    <message>
        <source>Fan datasheet</source>
        <translation>Fiche technique du ventilateur</translation>
    </message>
    <message>
        <source>%1, project %2</source>
        <translation>%1, projet %2</translation>
    </message>
    <message>
        <source>Fan schedule and datasheets</source>
        <translation>Liste des ventilateurs et fiches techniques</translation>
    </message>
    <message>
        <source>Cannot write the file %1: %2.</source>
        <translation>Impossible d’écrire le fichier %1 : %2.</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Débit volumique</translation>
    </message>
    <message>
        <source>Static pressure</source>
        <translation>Pression statique</translation>
    </message>
    <message>
        <source>%s, %0.0f %% of its share of the duty</source>
        <translation>%s, %0.0f %% de sa part du point de fonctionnement</translation>
    </message>
    <message>
        <source>%s, %0.0f %% of the duty</source>
        <translation>%s, %0.0f %% du point de fonctionnement</translation>
    </message>
    <message>
        <source>Flow at the fan</source>
        <translation>Débit au ventilateur</translation>
    </message>
    <message>
        <source>Pressure at the fan</source>
        <translation>Pression au ventilateur</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Air</translation>
    </message>
    <message>
        <source>Density used</source>
        <translation>Masse volumique utilisée</translation>
    </message>
    <message>
        <source>Catalogue density</source>
        <translation>Masse volumique du catalogue</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Catalogue</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Avertissements</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Regulations</source>
        <translation>Réglementation</translation>
    </message>
    <message>
        <source>%s: %s (estimated)</source>
        <translation>%s : %s (estimé)</translation>
    </message>
    <message>
        <source>%s: %s</source>
        <translation>%s : %s</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Acoustique</translation>
    </message>
    <message>
        <source>Band (Hz)</source>
        <translation>Bande (Hz)</translation>
    </message>
    <message>
        <source>Lw (dB)</source>
        <translation>Lw (dB)</translation>
    </message>
    <message>
        <source>Lw</source>
        <translation>Lw</translation>
    </message>
    <message>
        <source>%s dB (unweighted)</source>
        <translation>%s dB (non pondéré)</translation>
    </message>
    <message>
        <source>Band shape</source>
        <translation>Forme du spectre</translation>
    </message>
    <message>
        <source>estimated from the fan type</source>
        <translation>estimée d’après le type de ventilateur</translation>
    </message>
    <message>
        <source>Fan curves</source>
        <translation>Courbes du ventilateur</translation>
    </message>
    <message>
        <source>Shaft power and efficiency</source>
        <translation>Puissance sur l’arbre et rendement</translation>
    </message>
    <message>
        <source>(no tag)</source>
        <translation>(sans repère)</translation>
    </message>
    <message>
        <source>The curves cannot be drawn: the catalogue or the model cannot be read.</source>
        <translation>Les courbes ne peuvent pas être tracées : le catalogue ou le modèle est illisible.</translation>
    </message>
    <message>
        <source>Duty</source>
        <translation>Point de fonctionnement</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Ventilateur</translation>
    </message>
    <message>
        <source>Operating point</source>
        <translation>Point de marche</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Fan set</source>
        <translation>Groupe de ventilateurs</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>This fan has no selection that is Ready: no operating point, figures or curves are given.</source>
        <translation>Ce ventilateur n’a aucune sélection à l’état Prêt : ni point de marche, ni valeurs, ni courbes.</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Moteur</translation>
    </message>
    <message>
        <source>Shaft power</source>
        <translation>Puissance sur l’arbre</translation>
    </message>
    <message>
        <source>Efficiency</source>
        <translation>Rendement</translation>
    </message>
    <message>
        <source>Shaft power (kW)</source>
        <translation>Puissance sur l’arbre (kW)</translation>
    </message>
    <message>
        <source>Efficiency (%)</source>
        <translation>Rendement (%)</translation>
    </message>
    <message>
        <source>No curves to show</source>
        <translation>Aucune courbe à afficher</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Repère</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Qté</translation>
    </message>
    <message>
        <source>Fans</source>
        <translation>Ventila-
teurs</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Duty flow</source>
        <translation>Débit
nominal</translation>
    </message>
    <message>
        <source>Duty pressure</source>
        <translation>Pression
nominale</translation>
    </message>
    <message>
        <source>Operating flow</source>
        <translation>Débit de
marche</translation>
    </message>
    <message>
        <source>Operating pressure</source>
        <translation>Pression
de marche</translation>
    </message>
    <message>
        <source>Maker and model</source>
        <translation>Fabricant et modèle</translation>
    </message>
    <message>
        <source>Speed
(rpm)</source>
        <translation>Vit.
(tr/min)</translation>
    </message>
    <message>
        <source>Shaft
(kW)</source>
        <translation>Arbre
(kW)</translation>
    </message>
    <message>
        <source>Eco-
design</source>
        <translation>Éco-
conception</translation>
    </message>
    <message>
        <source>Annual energy
(kWh/a)</source>
        <translation>Énergie
annuelle
(kWh/a)</translation>
    </message>
    <message>
        <source>
per fan</source>
        <translation>
par ventilateur</translation>
    </message>
    <message>
        <source>No fans in the schedule</source>
        <translation>Aucun ventilateur dans la liste des ventilateurs</translation>
    </message>
    <message>
        <source>Fan schedule</source>
        <translation>Liste des ventilateurs</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>Ecodesign</name>
    <message>
        <source>axial</source>
        <translation>hélicoïde</translation>
    </message>
    <message>
        <source>centrifugal forward curved</source>
        <translation>centrifuge à aubes avant</translation>
    </message>
    <message>
        <source>centrifugal backward curved</source>
        <translation>centrifuge à aubes arrière</translation>
    </message>
    <message>
        <source>centrifugal radial bladed</source>
        <translation>centrifuge à aubes radiales</translation>
    </message>
    <message>
        <source>mixed flow</source>
        <translation>hélico-centrifuge</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>EU ecodesign, %s, category %s: %s (estimated from shaft power)</source>
        <translation>Écoconception UE, %s, catégorie %s : %s (estimé d’après la puissance sur l’arbre)</translation>
    </message>
    <message>
        <source>EU ecodesign, %s, category %s: efficiency %s %%, minimum %s %%, margin %s points: %s (estimated from shaft power)</source>
        <translation>Écoconception UE, %s, catégorie %s : rendement %s %%, minimum %s %%, marge %s points : %s (estimé d’après la puissance sur l’arbre)</translation>
    </message>
    <message>
        <source>Static pressure at BEP</source>
        <translation>Pression statique au point de rendement optimal</translation>
    </message>
    <message>
        <source>Total pressure at BEP</source>
        <translation>Pression totale au point de rendement optimal</translation>
    </message>
    <message>
        <source>Fan type</source>
        <translation>Type de ventilateur</translation>
    </message>
    <message>
        <source>Fan efficiency at BEP</source>
        <translation>Rendement au point de rendement optimal</translation>
    </message>
    <message>
        <source>Variable speed drive</source>
        <translation>Variateur de vitesse</translation>
    </message>
    <message>
        <source>assumed</source>
        <translation>supposé</translation>
    </message>
    <message>
        <source>not assumed</source>
        <translation>non supposé</translation>
    </message>
    <message>
        <source>Measurement category</source>
        <translation>Catégorie de mesure</translation>
    </message>
    <message>
        <source>Efficiency category</source>
        <translation>Catégorie de rendement</translation>
    </message>
    <message>
        <source>static</source>
        <translation>statique</translation>
    </message>
    <message>
        <source>total</source>
        <translation>total</translation>
    </message>
    <message>
        <source>Efficiency grade N</source>
        <translation>Niveau de rendement N</translation>
    </message>
    <message>
        <source>Electric input Pe at BEP</source>
        <translation>Puissance électrique absorbée Pe au point de rendement optimal</translation>
    </message>
    <message>
        <source>Volume flow at BEP</source>
        <translation>Débit volumique au point de rendement optimal</translation>
    </message>
    <message>
        <source>Inherent speed at BEP</source>
        <translation>Vitesse de rotation au point de rendement optimal</translation>
    </message>
    <message>
        <source>Minimum efficiency</source>
        <translation>Rendement minimal</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Product information (EU 2024/1834)</source>
        <translation>Informations sur le produit (UE 2024/1834)</translation>
    </message>
</context>
<context>
    <name>Energy</name>
    <message>
        <source>Annual energy %s kWh, %s %s, estimated</source>
        <translation>Énergie annuelle %s kWh, %s %s, estimée</translation>
    </message>
    <message>
        <source> (1 row without)</source>
        <translation> (1 ligne sans)</translation>
    </message>
    <message>
        <source> (%d rows without)</source>
        <translation> (%d lignes sans)</translation>
    </message>
    <message>
        <source> (1 row without the part-load steps its fans cannot run)</source>
        <translation> (1 ligne sans les paliers de charge partielle que ses ventilateurs ne peuvent pas assurer)</translation>
    </message>
    <message>
        <source> (%d rows without the part-load steps their fans cannot run)</source>
        <translation> (%d lignes sans les paliers de charge partielle que leurs ventilateurs ne peuvent pas assurer)</translation>
    </message>
</context>
<context>
    <name>Motor</name>
    <message>
        <source>Direct</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Belt</source>
        <translation>Courroie</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Puissance nominale</translation>
    </message>
    <message>
        <source>%s (no standard rating)</source>
        <translation>%s (aucune puissance normalisée)</translation>
    </message>
    <message>
        <source>Poles</source>
        <translation>Pôles</translation>
    </message>
    <message>
        <source>%d (%d rpm synchronous at 50 Hz)</source>
        <translation>%d (%d tr/min synchrone à 50 Hz)</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>Supply</source>
        <translation>Alimentation</translation>
    </message>
    <message>
        <source>Minimum class</source>
        <translation>Classe minimale</translation>
    </message>
    <message>
        <source>no class required</source>
        <translation>aucune classe exigée</translation>
    </message>
    <message>
        <source>Load at the duty</source>
        <translation>Charge au point de fonctionnement</translation>
    </message>
    <message>
        <source>Electric input</source>
        <translation>Puissance électrique absorbée</translation>
    </message>
    <message>
        <source>%s kW (estimated)</source>
        <translation>%s kW (estimée)</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Dynamic Pressure</source>
        <translation>Pression dyn.</translation>
    </message>
    <message>
        <source>Fan Speed	%0.0f	rpm</source>
        <translation>Vitesse	%0.0f	tr/min</translation>
    </message>
    <message>
        <source>Volume Flow	%0.2f	m³/s</source>
        <translation>Débit	%0.2f	m³/s</translation>
    </message>
    <message>
        <source>Nominal Flow	%0.2f	m³/s</source>
        <translation>Débit nominal	%0.2f	m³/s</translation>
    </message>
    <message>
        <source>Static Pressure	%0.0f	Pa</source>
        <translation>Pression stat.	%0.0f	Pa</translation>
    </message>
    <message>
        <source>Dynamic Pressure	%0.0f	Pa</source>
        <translation>Pression dyn.	%0.0f	Pa</translation>
    </message>
    <message>
        <source>Total Pressure	%0.0f	Pa</source>
        <translation>Pression totale	%0.0f	Pa</translation>
    </message>
    <message>
        <source>Shaft Power	%0.2f	kW</source>
        <translation>Puiss. arbre	%0.2f	kW</translation>
    </message>
    <message>
        <source>Fan Efficiency	%0.0f	%%</source>
        <translation>Rendement	%0.0f	%%</translation>
    </message>
    <message>
        <source>Sound Power	%0.1f	dB(a)</source>
        <translation>Puiss. acoust.	%0.1f	dB(a)</translation>
    </message>
    <message>
        <source>FEI total	%s	</source>
        <translation>FEI total	%s	</translation>
    </message>
    <message>
        <source>FEI static	%s	</source>
        <translation>FEI statique	%s	</translation>
    </message>
    <message>
        <source>Motor rating	%g	kW</source>
        <translation>Puissance moteur	%g	kW</translation>
    </message>
    <message>
        <source>Motor rating	%s	no standard rating</source>
        <translation>Puissance moteur	%s	aucune puissance normalisée</translation>
    </message>
    <message>
        <source>Speed	%s	%% of maximum</source>
        <translation>Vitesse	%s	%% du maximum</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Nominal Flow</source>
        <translation>Débit nominal</translation>
    </message>
    <message>
        <source>Static Pressure</source>
        <translation>Pression stat.</translation>
    </message>
    <message>
        <source>Total Pressure</source>
        <translation>Pression totale</translation>
    </message>
    <message>
        <source>%d running: shaft power</source>
        <translation>%d en marche : puissance sur l’arbre</translation>
    </message>
    <message>
        <source>%d running: electric input</source>
        <translation>%d en marche : puissance absorbée</translation>
    </message>
    <message>
        <source>kW, estimated</source>
        <translation>kW, estimée</translation>
    </message>
    <message>
        <source>%d running: sound power</source>
        <translation>%d en marche : puissance acoustique</translation>
    </message>
    <message>
        <source>Fans</source>
        <translation>Ventilateurs</translation>
    </message>
    <message>
        <source>Load %%	Hours	Flow (%s)	Pressure (%s)	Speed (rpm)	Shaft power (kW)	Efficiency (%%)	FEI total	Input (kW, estimated)	Status</source>
        <translation>Charge %%	Heures	Débit (%s)	Pression (%s)	Vitesse (tr/min)	Puissance sur l’arbre (kW)	Rendement (%%)	FEI total	Absorbée (kW, estimée)	État</translation>
    </message>
    <message>
        <source>h/a of %s</source>
        <translation>h/an sur %s</translation>
    </message>
    <message>
        <source>Annual energy (estimated)</source>
        <translation>Énergie annuelle (estimée)</translation>
    </message>
    <message>
        <source>Annual cost (estimated)</source>
        <translation>Coût annuel (estimé)</translation>
    </message>
    <message>
        <source>Outside the fan&apos;s limits</source>
        <translation>Hors des limites du ventilateur</translation>
    </message>
    <message>
        <source>Not in the energy</source>
        <translation>Hors du calcul d’énergie</translation>
    </message>
</context>
<context>
    <name>Rows</name>
    <message>
        <source>The duty gives figures beyond the range of numbers</source>
        <translation>Le point de fonctionnement donne des valeurs hors de la plage des nombres</translation>
    </message>
    <message>
        <source>No duty: enter the flow and static pressure</source>
        <translation>Pas de point de fonctionnement : saisir le débit et la pression statique</translation>
    </message>
    <message>
        <source>No duty: enter the static pressure</source>
        <translation>Pas de point de fonctionnement : saisir la pression statique</translation>
    </message>
    <message>
        <source>No duty: enter the flow</source>
        <translation>Pas de point de fonctionnement : saisir le débit</translation>
    </message>
    <message>
        <source>Catalogue not found: %s</source>
        <translation>Catalogue introuvable : %s</translation>
    </message>
    <message>
        <source>Catalogue %s: %s</source>
        <translation>Catalogue %s : %s</translation>
    </message>
    <message>
        <source>Catalogue %s: %s (%s)</source>
        <translation>Catalogue %s : %s (%s)</translation>
    </message>
    <message>
        <source>No catalogue (*.tfn) found in %s</source>
        <translation>Aucun catalogue (*.tfn) trouvé dans %s</translation>
    </message>
    <message>
        <source>No model keeps to the selection rules: the best, %s of %s, breaks one: %s</source>
        <translation>Aucun modèle ne respecte les règles de sélection : le meilleur, %s de %s, en enfreint une : %s</translation>
    </message>
    <message>
        <source>Catalogue air</source>
        <translation>Air du catalogue</translation>
    </message>
    <message>
        <source>Density given %s</source>
        <translation>Masse volumique donnée %s</translation>
    </message>
    <message>
        <source>%0.1f °C, %0.0f m altitude, %0.0f %% relative humidity</source>
        <translation>%0.1f °C, %0.0f m d’altitude, %0.0f %% d’humidité relative</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>free field (Q = 1)</source>
        <translation>champ libre (Q = 1)</translation>
    </message>
    <message>
        <source>hemisphere (Q = 2)</source>
        <translation>demi-espace (Q = 2)</translation>
    </message>
    <message>
        <source>edge (Q = 4)</source>
        <translation>arête (Q = 4)</translation>
    </message>
    <message>
        <source>corner (Q = 8)</source>
        <translation>coin (Q = 8)</translation>
    </message>
    <message>
        <source>%s dB(A) at %g m, %s</source>
        <translation>%s dB(A) à %g m, %s</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Data file not loaded</source>
        <translation>Fichier de données non chargé</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>File read error</source>
        <translation>Erreur de lecture</translation>
    </message>
    <message>
        <source>Volume range error</source>
        <translation>Débit hors plage</translation>
    </message>
    <message>
        <source>Data error</source>
        <translation>Erreur de données</translation>
    </message>
    <message>
        <source>Speed range error</source>
        <translation>Vitesse hors plage</translation>
    </message>
    <message>
        <source>Fan model not found</source>
        <translation>Modèle de ventilateur introuvable</translation>
    </message>
    <message>
        <source>Speed exceeds fan limit...</source>
        <translation>Vitesse au-delà de la limite...</translation>
    </message>
    <message>
        <source>Speed is below low limit...</source>
        <translation>Vitesse sous la limite basse...</translation>
    </message>
    <message>
        <source>At its fixed speed</source>
        <translation>À sa vitesse fixe</translation>
    </message>
    <message>
        <source>At minimum speed</source>
        <translation>À la vitesse minimale</translation>
    </message>
    <message>
        <source>At maximum speed</source>
        <translation>À la vitesse maximale</translation>
    </message>
    <message>
        <source>fixed speed: no part load by speed</source>
        <translation>vitesse fixe : pas de charge partielle par la vitesse</translation>
    </message>
    <message>
        <source>Ready, see warnings</source>
        <translation>Prêt, voir les avertissements</translation>
    </message>
    <message>
        <source>No model qualifies for the duty: %s</source>
        <translation>Aucun modèle ne convient au point de fonctionnement : %s</translation>
    </message>
    <message>
        <source>No model qualifies for the duty</source>
        <translation>Aucun modèle ne convient au point de fonctionnement</translation>
    </message>
</context>
<context>
    <name>TFanForm</name>
    <message>
        <source>Fan Selector</source>
        <translation>Sélection de ventilateur</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Browse mode</source>
        <translation>Mode consultation</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Static Pressure</source>
        <translation>Press. stat.</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Invalid fan file...</source>
        <translation>Fichier de ventilateur non valide...</translation>
    </message>
    <message>
        <source>No catalogue (*.tfn) found in %1</source>
        <translation>Aucun catalogue (*.tfn) trouvé dans %1</translation>
    </message>
</context>
<context>
    <name>TUnitsForm</name>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
</context>
<context>
    <name>Verdicts</name>
    <message>
        <source>meets</source>
        <translation>conforme</translation>
    </message>
    <message>
        <source>fails</source>
        <translation>non conforme</translation>
    </message>
    <message>
        <source>outside scope</source>
        <translation>hors champ</translation>
    </message>
    <message>
        <source>not computed</source>
        <translation>non calculé</translation>
    </message>
    <message>
        <source>ASHRAE 90.1 FEI %s (%s) at the duty, limit %0.2f: %s</source>
        <translation>ASHRAE 90.1 FEI %s (%s) au point de fonctionnement, limite %0.2f : %s</translation>
    </message>
    <message>
        <source>bare shaft, reference motor and transmission, AMCA 208</source>
        <translation>arbre nu, moteur et transmission de référence, AMCA 208</translation>
    </message>
</context>
<context>
    <name>Warnings</name>
    <message>
        <source>Near stall: the flow is close to or left of the peak of the pressure curve</source>
        <translation>Proche du décrochage : le débit est proche ou à gauche du sommet de la courbe de pression</translation>
    </message>
    <message>
        <source>Speed is %0.0f %% of the fan&apos;s maximum</source>
        <translation>La vitesse est à %0.0f %% du maximum du ventilateur</translation>
    </message>
    <message>
        <source>Delivers %0.0f %% of the duty flow at the listed speed %0.0f rpm</source>
        <translation>Fournit %0.0f %% du débit nominal à la vitesse listée %0.0f tr/min</translation>
    </message>
    <message>
        <source>Delivers %0.0f %% of the duty flow at %0.0f rpm</source>
        <translation>Fournit %0.0f %% du débit nominal à %0.0f tr/min</translation>
    </message>
    <message>
        <source>Flow is %0.0f %% of the best-efficiency flow</source>
        <translation>Le débit est à %0.0f %% du débit au rendement optimal</translation>
    </message>
    <message>
        <source>FEI %0.2f is below the limit of %0.2f</source>
        <translation>FEI %0.2f sous la limite de %0.2f</translation>
    </message>
    <message>
        <source>Catalogue data give an efficiency of %0.0f %%, above 100 %%</source>
        <translation>Les données du catalogue donnent un rendement de %0.0f %%, au-delà de 100 %%</translation>
    </message>
    <message>
        <source>Flow lies outside the catalogue data at this speed</source>
        <translation>Débit hors des données du catalogue à cette vitesse</translation>
    </message>
    <message>
        <source>No standard motor: %0.1f kW needed, above 500 kW</source>
        <translation>Aucun moteur normalisé : %0.1f kW nécessaires, au-delà de 500 kW</translation>
    </message>
    <message>
        <source>Parallel fans left of the pressure peak may hunt</source>
        <translation>Des ventilateurs en parallèle à gauche du sommet de pression peuvent pomper</translation>
    </message>
    <message>
        <source>With one fan out the others give less than the duty flow at their maximum speed</source>
        <translation>Un ventilateur à l’arrêt, les autres fournissent moins que le débit nominal à leur vitesse maximale</translation>
    </message>
    <message>
        <source>Part load outside the fan&apos;s limits %g h/a</source>
        <translation>Charge partielle hors des limites du ventilateur %g h/an</translation>
    </message>
    <message>
        <source>At %g %% of the design flow each fan needs %0.2f kW, more than its %g kW motor</source>
        <translation>À %g %% du débit nominal, chaque ventilateur demande %0.2f kW, plus que son moteur de %g kW</translation>
    </message>
</context>
</TS>
