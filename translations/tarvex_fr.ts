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
    <message>
        <source>FEI
verdict</source>
        <translation>Verdict
FEI</translation>
    </message>
    <message>
        <source>IE
class</source>
        <translation>Classe
IE</translation>
    </message>
    <message>
        <source>SFP
class</source>
        <translation>Classe
SFP</translation>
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
    <message>
        <source>%d-pole</source>
        <translation>%d pôles</translation>
    </message>
</context>
<context>
    <name>Regions</name>
    <message>
        <source>Europe</source>
        <translation>Europe</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Amérique du Nord</translation>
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
    <message>
        <source>%s in series</source>
        <translation>%s en série</translation>
    </message>
    <message>
        <source>%s parallel</source>
        <translation>%s en parallèle</translation>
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
    <name>ScheduleWindow</name>
    <message>
        <source>The density of the catalogue&apos;s air</source>
        <translation>La masse volumique de l’air du catalogue</translation>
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
        <source>Fans</source>
        <translation>Ventilateurs</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Static pressure</source>
        <translation>Pression statique</translation>
    </message>
    <message>
        <source>Speed (rpm)</source>
        <translation>Vitesse (tr/min)</translation>
    </message>
    <message>
        <source>Shaft power (kW)</source>
        <translation>Puissance sur l’arbre (kW)</translation>
    </message>
    <message>
        <source>Motor (kW)</source>
        <translation>Moteur (kW)</translation>
    </message>
    <message>
        <source>Efficiency (%)</source>
        <translation>Rendement (%)</translation>
    </message>
    <message>
        <source>Sound (dB)</source>
        <translation>Acoustique (dB)</translation>
    </message>
    <message>
        <source>FEI</source>
        <translation>FEI</translation>
    </message>
    <message>
        <source>Annual energy (kWh/a)</source>
        <translation>Énergie annuelle (kWh/an)</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Avertissements</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Enfreint</translation>
    </message>
    <message>
        <source>Find best</source>
        <translation>Chercher le meilleur</translation>
    </message>
    <message>
        <source>Find best — %1</source>
        <translation>Chercher le meilleur — %1</translation>
    </message>
    <message>
        <source>Search 1 to %1 &amp;fans</source>
        <translation>Chercher 1 à %1 &amp;ventilateurs</translation>
    </message>
    <message>
        <source>Each model also as a set of 2 to %1 fans sharing the duty in %2</source>
        <translation>Chaque modèle aussi en groupe de 2 à %1 ventilateurs se partageant le point de fonctionnement, en %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Breaks a rule: %1</source>
        <translation>Enfreint une règle : %1</translation>
    </message>
    <message>
        <source>No model of any catalogue qualifies for the duty.</source>
        <translation>Aucun modèle d’aucun catalogue ne convient au point de fonctionnement.</translation>
    </message>
    <message>
        <source>No model of %s qualifies for the duty.</source>
        <translation>Aucun modèle de %s ne convient au point de fonctionnement.</translation>
    </message>
    <message>
        <source>Searching catalogues…</source>
        <translation>Recherche dans les catalogues…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The air density of catalogue &quot;%s&quot; is not known, so the site&apos;s pressure cannot be referred to it.</source>
        <translation>La masse volumique de l’air du catalogue « %s » est inconnue ; la pression du site ne peut donc pas s’y rapporter.</translation>
    </message>
    <message>
        <source>Project &amp;name:</source>
        <translation>&amp;Nom du projet :</translation>
    </message>
    <message>
        <source>Project n&amp;umber:</source>
        <translation>N&amp;uméro du projet :</translation>
    </message>
    <message>
        <source>C&amp;lient:</source>
        <translation>C&amp;lient :</translation>
    </message>
    <message>
        <source>S&amp;ite:</source>
        <translation>S&amp;ite :</translation>
    </message>
    <message>
        <source>&amp;Engineer:</source>
        <translation>&amp;Ingénieur :</translation>
    </message>
    <message>
        <source>C&amp;hecker:</source>
        <translation>&amp;Vérificateur :</translation>
    </message>
    <message>
        <source>&amp;Revision:</source>
        <translation>&amp;Révision :</translation>
    </message>
    <message>
        <source>Revision &amp;date:</source>
        <translation>&amp;Date de révision :</translation>
    </message>
    <message>
        <source>Project properties</source>
        <translation>Propriétés du projet</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Settings of every row</source>
        <translation>Réglages de toutes les lignes</translation>
    </message>
    <message>
        <source>Electric &amp;supply:</source>
        <translation>&amp;Alimentation électrique :</translation>
    </message>
    <message>
        <source> m</source>
        <translation> m</translation>
    </message>
    <message>
        <source>The distance from the fan at which the sound pressure level is given</source>
        <translation>La distance au ventilateur à laquelle le niveau de pression acoustique est donné</translation>
    </message>
    <message>
        <source>Sound pressure &amp;at:</source>
        <translation>Pression acoustique &amp;à :</translation>
    </message>
    <message>
        <source>Dire&amp;ctivity:</source>
        <translation>Dire&amp;ctivité :</translation>
    </message>
    <message>
        <source>Selection rules</source>
        <translation>Règles de sélection</translation>
    </message>
    <message>
        <source>The highest duty speed, as a fraction of the fan&apos;s maximum speed</source>
        <translation>La vitesse de fonctionnement la plus haute, en fraction de la vitesse maximale du ventilateur</translation>
    </message>
    <message>
        <source>Maximum speed &amp;fraction:</source>
        <translation>&amp;Fraction de vitesse maximale :</translation>
    </message>
    <message>
        <source>Minimum effic&amp;iency:</source>
        <translation>Rendement m&amp;inimal :</translation>
    </message>
    <message>
        <source> dB(A)</source>
        <translation> dB(A)</translation>
    </message>
    <message>
        <source>Maximum &amp;LwA:</source>
        <translation>&amp;LwA maximal :</translation>
    </message>
    <message>
        <source>The least fan energy index at the duty the energy code allows</source>
        <translation>Le plus petit indice énergétique du ventilateur au point de fonctionnement que le code énergétique admet</translation>
    </message>
    <message>
        <source>Minimum &amp;FEI (FEI limit):</source>
        <translation>&amp;FEI minimal (limite FEI) :</translation>
    </message>
    <message>
        <source>Ecodesign &amp;pass required</source>
        <translation>Conformité à l’é&amp;coconception exigée</translation>
    </message>
    <message>
        <source>&amp;Best by:</source>
        <translation>&amp;Meilleur selon :</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Hours a year at each percent of the design flow, as in 100:876,75:2628,50:3504,30:1752; a row may have its own</source>
        <translation>Heures par an à chaque pourcentage du débit nominal, par exemple 100:876,75:2628,50:3504,30:1752 ; une ligne peut avoir le sien</translation>
    </message>
    <message>
        <source>Load &amp;profile:</source>
        <translation>&amp;Profil de charge :</translation>
    </message>
    <message>
        <source> per kWh</source>
        <translation> par kWh</translation>
    </message>
    <message>
        <source>Energy pri&amp;ce:</source>
        <translation>Pri&amp;x de l’énergie :</translation>
    </message>
    <message>
        <source>C&amp;urrency:</source>
        <translation>&amp;Devise :</translation>
    </message>
    <message>
        <source>Give the currency the energy price is in, as in EUR.</source>
        <translation>Indiquer la devise du prix de l’énergie, par exemple EUR.</translation>
    </message>
    <message>
        <source>Minimum effic&amp;iency (%):</source>
        <translation>Rendement m&amp;inimal (%) :</translation>
    </message>
    <message>
        <source>Maximum &amp;LwA (dB(A)):</source>
        <translation>&amp;LwA maximal (dB(A)) :</translation>
    </message>
    <message>
        <source>Minimum F&amp;EI:</source>
        <translation>F&amp;EI minimal :</translation>
    </message>
    <message>
        <source>Project&apos;s: %1</source>
        <translation>Du projet : %1</translation>
    </message>
    <message>
        <source>Row rules</source>
        <translation>Règles de la ligne</translation>
    </message>
    <message>
        <source>not required</source>
        <translation>non exigée</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Exigée</translation>
    </message>
    <message>
        <source>Not required</source>
        <translation>Non exigée</translation>
    </message>
    <message>
        <source>Ecodesign &amp;pass:</source>
        <translation>Conformité à l’é&amp;coconception :</translation>
    </message>
    <message>
        <source>All catalogues</source>
        <translation>Tous les catalogues</translation>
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
        <source>Service</source>
        <translation>Service</translation>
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
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>Portée</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Load profile</source>
        <translation>Profil de charge</translation>
    </message>
    <message>
        <source>Operating
flow</source>
        <translation>Débit de
marche</translation>
    </message>
    <message>
        <source>Operating
pressure</source>
        <translation>Pression
de marche</translation>
    </message>
    <message>
        <source>Speed
(rpm)</source>
        <translation>Vit.
(tr/min)</translation>
    </message>
    <message>
        <source>Shaft power
(kW)</source>
        <translation>Puissance arbre
(kW)</translation>
    </message>
    <message>
        <source>Motor
(kW)</source>
        <translation>Moteur
(kW)</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Moteur</translation>
    </message>
    <message>
        <source>Efficiency
(%)</source>
        <translation>Rendement
(%)</translation>
    </message>
    <message>
        <source>Sound
(dB)</source>
        <translation>Acoustique
(dB)</translation>
    </message>
    <message>
        <source>LwA
(dB(A))</source>
        <translation>LwA
(dB(A))</translation>
    </message>
    <message>
        <source>LpA
(dB(A))</source>
        <translation>LpA
(dB(A))</translation>
    </message>
    <message>
        <source>FEI
verdict</source>
        <translation>Verdict
FEI</translation>
    </message>
    <message>
        <source>Ecodesign
(estimated)</source>
        <translation>Écoconception
(estimée)</translation>
    </message>
    <message>
        <source>Annual energy
(kWh/a, estimated)</source>
        <translation>Énergie annuelle
(kWh/an, estimée)</translation>
    </message>
    <message>
        <source>Annual cost</source>
        <translation>Coût annuel</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>%1
(%2/a, estimated)</source>
        <translation>%1
(%2/an, estimé)</translation>
    </message>
    <message>
        <source>tag</source>
        <translation>repère</translation>
    </message>
    <message>
        <source>quantity</source>
        <translation>quantité</translation>
    </message>
    <message>
        <source>service</source>
        <translation>service</translation>
    </message>
    <message>
        <source>location</source>
        <translation>emplacement</translation>
    </message>
    <message>
        <source>flow</source>
        <translation>débit</translation>
    </message>
    <message>
        <source>static pressure</source>
        <translation>pression statique</translation>
    </message>
    <message>
        <source>air</source>
        <translation>air</translation>
    </message>
    <message>
        <source>category</source>
        <translation>catégorie</translation>
    </message>
    <message>
        <source>scope</source>
        <translation>portée</translation>
    </message>
    <message>
        <source>fans</source>
        <translation>ventilateurs</translation>
    </message>
    <message>
        <source>arrangement</source>
        <translation>disposition</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>décalage</translation>
    </message>
    <message>
        <source>load profile</source>
        <translation>profil de charge</translation>
    </message>
    <message>
        <source>Static pressure must not be below the row&apos;s offset, %1.</source>
        <translation>La pression statique ne doit pas être inférieure au décalage de la ligne, %1.</translation>
    </message>
    <message>
        <source>Fans must be a count from 1 to %1, with +1 for a spare: 2 or 2+1.</source>
        <translation>Ventilateurs : un nombre de 1 à %1, avec +1 pour un secours : 2 ou 2+1.</translation>
    </message>
    <message>
        <source>Arrangement must be Parallel or Series.</source>
        <translation>La disposition doit être Parallèle ou Série.</translation>
    </message>
    <message>
        <source>Qty must be a whole number of 1 or more.</source>
        <translation>Qté doit être un nombre entier de 1 ou plus.</translation>
    </message>
    <message>
        <source>Category must be A, B, C or D.</source>
        <translation>La catégorie doit être A, B, C ou D.</translation>
    </message>
    <message>
        <source>This column is not typed into.</source>
        <translation>Cette colonne ne se saisit pas.</translation>
    </message>
    <message>
        <source>Edit %1 of %2</source>
        <translation>Modifier %1 de %2</translation>
    </message>
    <message>
        <source>Category </source>
        <translation>Catégorie </translation>
    </message>
    <message>
        <source>estimated from shaft power, </source>
        <translation>estimé d’après la puissance sur l’arbre, </translation>
    </message>
    <message>
        <source>Density: </source>
        <translation>Masse volumique : </translation>
    </message>
    <message>
        <source>The best model of the scope for the duty; Select... or Find best to choose one.</source>
        <translation>Le meilleur modèle de la portée pour le point de fonctionnement ; Sélectionner... ou Chercher le meilleur pour en choisir un.</translation>
    </message>
    <message>
        <source>This row&apos;s own load profile, percent of the design flow:hours; clear it for the project&apos;s</source>
        <translation>Le profil de charge propre à cette ligne, pourcentage du débit nominal:heures ; l’effacer pour celui du projet</translation>
    </message>
    <message>
        <source>The project&apos;s load profile (File &gt; Project properties); type one for this row</source>
        <translation>Le profil de charge du projet (Fichier &gt; Propriétés du projet) ; en saisir un pour cette ligne</translation>
    </message>
    <message>
        <source>Of one set of the row&apos;s fans, a year at its load profile; estimated from shaft power through the motor and drive</source>
        <translation>D’un groupe des ventilateurs de la ligne, sur un an selon son profil de charge ; estimée d’après la puissance sur l’arbre via le moteur et l’entraînement</translation>
    </message>
    <message>
        <source>A: free inlet, free outlet</source>
        <translation>A : aspiration libre, refoulement libre</translation>
    </message>
    <message>
        <source>B: free inlet, ducted outlet</source>
        <translation>B : aspiration libre, refoulement en conduit</translation>
    </message>
    <message>
        <source>C: ducted inlet, free outlet</source>
        <translation>C : aspiration en conduit, refoulement libre</translation>
    </message>
    <message>
        <source>D: ducted inlet, ducted outlet</source>
        <translation>D : aspiration en conduit, refoulement en conduit</translation>
    </message>
    <message>
        <source>The recovery copy %1 cannot be read and is %2.
%3</source>
        <translation>La copie de récupération %1 est illisible et est %2.
%3</translation>
    </message>
    <message>
        <source>kept as %1, no more offered</source>
        <translation>conservée sous %1 et n’est plus proposée</translation>
    </message>
    <message>
        <source>left where it is, its folder cannot be written; it is offered no more</source>
        <translation>laissée où elle est, son dossier n’étant pas modifiable ; elle n’est plus proposée</translation>
    </message>
    <message>
        <source>Recover unsaved changes</source>
        <translation>Récupérer les modifications non enregistrées</translation>
    </message>
    <message>
        <source>%1 recovery copies cannot be read; the details say which and why. They are offered no more.</source>
        <translation>%1 copies de récupération sont illisibles ; les détails disent lesquelles et pourquoi. Elles ne sont plus proposées.</translation>
    </message>
    <message>
        <source>the untitled project</source>
        <translation>le projet sans titre</translation>
    </message>
    <message>
        <source>Recover unsaved changes of %1 from %2?</source>
        <translation>Récupérer les modifications non enregistrées de %1 du %2 ?</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Récupérer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>The energy all the project&apos;s fans use in a year (every row times its quantity) and what it costs</source>
        <translation>L’énergie que tous les ventilateurs du projet consomment en un an (chaque ligne fois sa quantité) et ce qu’elle coûte</translation>
    </message>
    <message>
        <source>The recovery copy could not be written: %1</source>
        <translation>La copie de récupération n’a pas pu être écrite : %1</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Start a new project</source>
        <translation>Commencer un nouveau projet</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Open a project</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save the project</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Save the project under a new name</source>
        <translation>Enregistrer le projet sous un nouveau nom</translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation>&amp;Importer un CSV...</translation>
    </message>
    <message>
        <source>Append the rows of a CSV file to the schedule</source>
        <translation>Ajouter les lignes d’un fichier CSV à la liste des ventilateurs</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exporter en CSV...</translation>
    </message>
    <message>
        <source>Write the schedule as a CSV file</source>
        <translation>Écrire la liste des ventilateurs en fichier CSV</translation>
    </message>
    <message>
        <source>Export &amp;datasheets...</source>
        <translation>Exporter les &amp;fiches techniques...</translation>
    </message>
    <message>
        <source>Write the datasheets of the selected rows, or of all rows, as a PDF file</source>
        <translation>Écrire les fiches techniques des lignes sélectionnées, ou de toutes les lignes, en fichier PDF</translation>
    </message>
    <message>
        <source>Project p&amp;roperties...</source>
        <translation>P&amp;ropriétés du projet...</translation>
    </message>
    <message>
        <source>The project&apos;s name, client and site, the supply, the sound distance, the FEI limit, the load profile and the energy price</source>
        <translation>Le nom, le client et le site du projet, l’alimentation, la distance acoustique, la limite FEI, le profil de charge et le prix de l’énergie</translation>
    </message>
    <message>
        <source>Show &amp;failing rows only</source>
        <translation>N’afficher que les lignes &amp;non conformes</translation>
    </message>
    <message>
        <source>Show only the fans whose FEI or ecodesign verdict fails</source>
        <translation>N’afficher que les ventilateurs non conformes au FEI ou à l’écoconception</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Close Tarvex Schedule</source>
        <translation>Fermer Tarvex Schedule</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy the selected cells as tab-separated text, under their titles</source>
        <translation>Copier les cellules sélectionnées en texte séparé par des tabulations, sous leurs titres</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Paste tab-separated cells from the current cell on, adding rows as needed</source>
        <translation>Coller des cellules séparées par des tabulations à partir de la cellule courante, en ajoutant des lignes au besoin</translation>
    </message>
    <message>
        <source>Insert row &amp;below</source>
        <translation>Insérer une ligne &amp;dessous</translation>
    </message>
    <message>
        <source>Add a fan below the current row</source>
        <translation>Ajouter un ventilateur sous la ligne courante</translation>
    </message>
    <message>
        <source>Insert row &amp;above</source>
        <translation>Insérer une ligne au-dess&amp;us</translation>
    </message>
    <message>
        <source>Add a fan above the current row</source>
        <translation>Ajouter un ventilateur au-dessus de la ligne courante</translation>
    </message>
    <message>
        <source>D&amp;uplicate rows</source>
        <translation>D&amp;upliquer les lignes</translation>
    </message>
    <message>
        <source>Add a copy of each selected row below it, its tag numbered</source>
        <translation>Ajouter une copie de chaque ligne sélectionnée en dessous, son repère numéroté</translation>
    </message>
    <message>
        <source>&amp;Fill down</source>
        <translation>&amp;Recopier vers le bas</translation>
    </message>
    <message>
        <source>Copy the top cell of each selected column into the cells below it</source>
        <translation>Copier la cellule du haut de chaque colonne sélectionnée dans les cellules en dessous</translation>
    </message>
    <message>
        <source>&amp;Delete rows</source>
        <translation>&amp;Supprimer les lignes</translation>
    </message>
    <message>
        <source>Delete the selected rows</source>
        <translation>Supprimer les lignes sélectionnées</translation>
    </message>
    <message>
        <source>&amp;Select...</source>
        <translation>&amp;Sélectionner...</translation>
    </message>
    <message>
        <source>Choose the row&apos;s fan in the Fan Selector</source>
        <translation>Choisir le ventilateur de la ligne dans la Sélection de ventilateur</translation>
    </message>
    <message>
        <source>&amp;Find best</source>
        <translation>&amp;Chercher le meilleur</translation>
    </message>
    <message>
        <source>Compare the candidates of every catalogue in the rows&apos; scope</source>
        <translation>Comparer les candidats de chaque catalogue dans la portée des lignes</translation>
    </message>
    <message>
        <source>Row &amp;rules...</source>
        <translation>&amp;Règles de la ligne...</translation>
    </message>
    <message>
        <source>The rules the current row&apos;s fan is chosen by, where not the project&apos;s</source>
        <translation>Les règles selon lesquelles le ventilateur de la ligne courante est choisi, là où ce ne sont pas celles du projet</translation>
    </message>
    <message>
        <source>&amp;About Tarvex Schedule</source>
        <translation>À &amp;propos de Tarvex Schedule</translation>
    </message>
    <message>
        <source>What this program is</source>
        <translation>Ce qu’est ce programme</translation>
    </message>
    <message>
        <source>About Tarvex Schedule</source>
        <translation>À propos de Tarvex Schedule</translation>
    </message>
    <message>
        <source>Tarvex Schedule

A schedule of the fans of a project: each row&apos;s fan selected through the Fan Selector or found among the catalogues, with a PDF datasheet for every fan.</source>
        <translation>Tarvex Schedule

Une liste des ventilateurs d’un projet : le ventilateur de chaque ligne choisi dans la Sélection de ventilateur ou trouvé parmi les catalogues, avec une fiche technique PDF pour chaque ventilateur.</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>The language changes at the next start.</source>
        <translation>La langue change au prochain démarrage.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>F&amp;an</source>
        <translation>&amp;Ventilateur</translation>
    </message>
    <message>
        <source>F&amp;low units</source>
        <translation>Unités de &amp;débit</translation>
    </message>
    <message>
        <source>&amp;Pressure units</source>
        <translation>Unités de &amp;pression</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Annulé : %1</translation>
    </message>
    <message>
        <source>%1[*] — Tarvex Schedule</source>
        <translation>%1[*] — Tarvex Schedule</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>1 row, %1 Ready</source>
        <translation>1 ligne, %1 prête</translation>
    </message>
    <message>
        <source>%1 rows, %2 Ready</source>
        <translation>%1 lignes, %2 prêtes</translation>
    </message>
    <message>
        <source>Copied %1 × %2 cells</source>
        <translation>%1 × %2 cellules copiées</translation>
    </message>
    <message>
        <source>The clipboard holds no cells to paste</source>
        <translation>Le presse-papiers ne contient aucune cellule à coller</translation>
    </message>
    <message>
        <source>Cells are pasted into the duty columns</source>
        <translation>Les cellules se collent dans les colonnes du point de fonctionnement</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Nothing was pasted: row %1, column %2 does not take &quot;%3&quot;. %4</source>
        <translation>Rien n’a été collé : ligne %1, la colonne %2 n’accepte pas « %3 ». %4</translation>
    </message>
    <message>
        <source>Paste into %1</source>
        <translation>Coller dans %1</translation>
    </message>
    <message>
        <source>Paste %1 rows</source>
        <translation>Coller %1 lignes</translation>
    </message>
    <message>
        <source>Fill down</source>
        <translation>Recopier vers le bas</translation>
    </message>
    <message>
        <source>Fill down copies the top selected cell of a column into those below it</source>
        <translation>Recopier vers le bas copie la cellule sélectionnée du haut d’une colonne dans celles en dessous</translation>
    </message>
    <message>
        <source>Tarvex projects (*.tarvex)</source>
        <translation>Projets Tarvex (*.tarvex)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>it is %1 MB, larger than the %2 MB that an import takes</source>
        <translation>il fait %1 Mo, plus que les %2 Mo qu’une importation accepte</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ce fichier n’existe pas</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>il ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>Tarvex Schedule</source>
        <translation>Tarvex Schedule</translation>
    </message>
    <message>
        <source>%1 was changed on disk since this window read or saved it, by another window or program. Overwrite it with this window&apos;s project, save this window&apos;s project under another name, or reload the file? Reload drops the unsaved changes of this window.</source>
        <translation>%1 a été modifié sur le disque depuis que cette fenêtre l’a lu ou enregistré, par une autre fenêtre ou un autre programme. L’écraser avec le projet de cette fenêtre, enregistrer le projet de cette fenêtre sous un autre nom, ou recharger le fichier ? Recharger abandonne les modifications non enregistrées de cette fenêtre.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Recovered the unsaved changes of %1</source>
        <translation>Modifications non enregistrées de %1 récupérées</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 ouvert</translation>
    </message>
    <message>
        <source>Recovered the unsaved changes of the untitled project</source>
        <translation>Modifications non enregistrées du projet sans titre récupérées</translation>
    </message>
    <message>
        <source>Reloaded %1 from disk</source>
        <translation>%1 rechargé depuis le disque</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>Enregistrer le projet sous</translation>
    </message>
    <message>
        <source>The untitled project</source>
        <translation>Le projet sans titre</translation>
    </message>
    <message>
        <source>%1 has unsaved changes. Save them?</source>
        <translation>%1 a des modifications non enregistrées. Les enregistrer ?</translation>
    </message>
    <message>
        <source>New project: add rows with Edit &gt; Add row (Ins).</source>
        <translation>Nouveau projet : ajouter des lignes avec Édition &gt; Insérer une ligne (Inser).</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importer un CSV</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>%1 n’a pas pu être lu : %2.</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>Importer %1</translation>
    </message>
    <message>
        <source>%1 rows of %2 added at the end</source>
        <translation>%1 lignes de %2 ajoutées à la fin</translation>
    </message>
    <message>
        <source>Full precision (every digit)</source>
        <translation>Pleine précision (tous les chiffres)</translation>
    </message>
    <message>
        <source>Every figure with all its digits, for another program to read, rather than rounded for reading</source>
        <translation>Chaque valeur avec tous ses chiffres, pour qu’un autre programme la lise, plutôt qu’arrondie pour la lecture</translation>
    </message>
    <message>
        <source>&amp;Separator:</source>
        <translation>&amp;Séparateur :</translation>
    </message>
    <message>
        <source>semicolon with decimal comma</source>
        <translation>point-virgule avec virgule décimale</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Schedule written to %1</source>
        <translation>Liste des ventilateurs écrite dans %1</translation>
    </message>
    <message>
        <source>Edit project properties</source>
        <translation>Modifier les propriétés du projet</translation>
    </message>
    <message>
        <source>Export datasheets</source>
        <translation>Exporter les fiches techniques</translation>
    </message>
    <message>
        <source>Write the datasheet of the selected row</source>
        <translation>Écrire la fiche technique de la ligne sélectionnée</translation>
    </message>
    <message>
        <source>Write the datasheets of the %1 selected rows</source>
        <translation>Écrire les fiches techniques des %1 lignes sélectionnées</translation>
    </message>
    <message>
        <source>, or of all %1 rows?</source>
        <translation>, ou de toutes les %1 lignes ?</translation>
    </message>
    <message>
        <source>Selected row</source>
        <translation>Ligne sélectionnée</translation>
    </message>
    <message>
        <source>Selected rows</source>
        <translation>Lignes sélectionnées</translation>
    </message>
    <message>
        <source>All rows</source>
        <translation>Toutes les lignes</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Writing datasheets…</source>
        <translation>Écriture des fiches techniques…</translation>
    </message>
    <message>
        <source>Datasheets written to %1</source>
        <translation>Fiches techniques écrites dans %1</translation>
    </message>
    <message>
        <source>Export cancelled: no datasheets written</source>
        <translation>Exportation annulée : aucune fiche technique écrite</translation>
    </message>
    <message>
        <source>Insert row</source>
        <translation>Insérer une ligne</translation>
    </message>
    <message>
        <source>Duplicate %1</source>
        <translation>Dupliquer %1</translation>
    </message>
    <message>
        <source>Duplicate %1 rows</source>
        <translation>Dupliquer %1 lignes</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Supprimer %1</translation>
    </message>
    <message>
        <source>Delete %1 rows</source>
        <translation>Supprimer %1 lignes</translation>
    </message>
    <message>
        <source>Select fan for %1</source>
        <translation>Sélectionner le ventilateur de %1</translation>
    </message>
    <message>
        <source>Choose %1 for %2</source>
        <translation>Choisir %1 pour %2</translation>
    </message>
    <message>
        <source>Show %1 in %2</source>
        <translation>Afficher %1 en %2</translation>
    </message>
    <message>
        <source>Change the rules of %1</source>
        <translation>Modifier les règles de %1</translation>
    </message>
    <message>
        <source>Electric input %s kW, estimated</source>
        <translation>Puissance électrique absorbée %s kW, estimée</translation>
    </message>
    <message>
        <source>At %g m, %s</source>
        <translation>À %g m, %s</translation>
    </message>
    <message>
        <source>Air must be &quot;catalogue&quot;, a density such as &quot;%s&quot; or the site&apos;s conditions such as &quot;%s&quot;.</source>
        <translation>L’air doit être « catalogue », une masse volumique comme « %s » ou les conditions du site comme « %s ».</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>None (every verdict)</source>
        <translation>Aucune (tous les verdicts)</translation>
    </message>
    <message>
        <source>The verdicts the schedule and datasheets show; choosing one sets its units, paper and currency</source>
        <translation>Les verdicts que montrent la liste des ventilateurs et les fiches techniques ; le choix fixe les unités, le papier et la devise de la région</translation>
    </message>
    <message>
        <source>Re&amp;gion:</source>
        <translation>Ré&amp;gion :</translation>
    </message>
    <message>
        <source>SFP %1</source>
        <translation>SFP %1</translation>
    </message>
    <message>
        <source>The highest specific fan power class (EN 16798-3) the fans may reach</source>
        <translation>La classe de puissance spécifique (SFP, EN 16798-3) la plus haute que les ventilateurs peuvent atteindre</translation>
    </message>
    <message>
        <source>SFP li&amp;mit class:</source>
        <translation>Classe SFP li&amp;mite :</translation>
    </message>
    <message>
        <source>Datasheet pape&amp;r:</source>
        <translation>Papie&amp;r des fiches :</translation>
    </message>
    <message>
        <source>%s must be a number from %s to %s, or blank for the project&apos;s rule, not &apos;%s&apos;</source>
        <translation>%s doit être un nombre de %s à %s, ou vide pour la règle du projet, et non &apos;%s&apos;</translation>
    </message>
    <message>
        <source>IE class</source>
        <translation>Classe IE</translation>
    </message>
    <message>
        <source>SFP class
(estimated)</source>
        <translation>Classe SFP
(estimée)</translation>
    </message>
    <message>
        <source>FEI %s against the limit %0.2f (%s)</source>
        <translation>FEI %s contre la limite %0.2f (%s)</translation>
    </message>
    <message>
        <source>The least class EU 2019/1781 requires of the motor</source>
        <translation>La classe minimale que l’UE 2019/1781 exige du moteur</translation>
    </message>
    <message>
        <source>; columns not read: %1</source>
        <translation> ; colonnes non lues : %1</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>virgule</translation>
    </message>
    <message>
        <source>1 row, %1 Ready, see warnings</source>
        <translation>1 ligne, %1 prête, voir les avertissements</translation>
    </message>
    <message>
        <source>%1 rows, %2 Ready, %3 of them with warnings</source>
        <translation>%1 lignes, %2 prêtes, dont %3 avec avertissements</translation>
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
    <message>
        <source>SFP %d: %s</source>
        <translation>SFP %d : %s</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Motor efficiency class, EU 2019/1781: %s the least required</source>
        <translation>Classe de rendement du moteur, UE 2019/1781 : %s au minimum</translation>
    </message>
    <message>
        <source>Specific fan power, %s: %s</source>
        <translation>Puissance spécifique du ventilateur, %s : %s</translation>
    </message>
    <message>
        <source>ASHRAE 90.1 FEI %s: not required, motor below 1 hp</source>
        <translation>ASHRAE 90.1 FEI %s : non exigé, moteur de moins de 1 hp</translation>
    </message>
    <message>
        <source>%0.0f W/(m³/s), SFP %d (estimated)</source>
        <translation>%0.0f W/(m³/s), SFP %d (estimée)</translation>
    </message>
    <message>
        <source>%0.0f W/(m³/s), SFP %d (estimated); limit SFP %d: %s</source>
        <translation>%0.0f W/(m³/s), SFP %d (estimée) ; limite SFP %d : %s</translation>
    </message>
    <message>
        <source>not required</source>
        <translation>non exigé</translation>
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
