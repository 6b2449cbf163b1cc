<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Catalogue</name>
    <message>
        <source>Bad area specification...</source>
        <translation>Ungültige Flächenangabe...</translation>
    </message>
    <message>
        <source>Not enough data points...</source>
        <translation>Zu wenige Messpunkte...</translation>
    </message>
    <message>
        <source>Pressure not specified...</source>
        <translation>Druck nicht angegeben...</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>Airflow [%s]</source>
        <translation>Volumenstrom [%s]</translation>
    </message>
    <message>
        <source>Static pressure [%s]</source>
        <translation>Statischer Druck [%s]</translation>
    </message>
    <message>
        <source>Fan curves, speed range</source>
        <translation>Kennlinien, Drehzahlbereich</translation>
    </message>
    <message>
        <source>Catalogue speed</source>
        <translation>Katalogdrehzahl</translation>
    </message>
    <message>
        <source>Operating speed</source>
        <translation>Betriebsdrehzahl</translation>
    </message>
    <message>
        <source>Part-load speeds</source>
        <translation>Teillastdrehzahlen</translation>
    </message>
    <message>
        <source>System curve</source>
        <translation>Anlagenkennlinie</translation>
    </message>
    <message>
        <source>Design duty</source>
        <translation>Auslegungspunkt</translation>
    </message>
    <message>
        <source>Operating point</source>
        <translation>Arbeitspunkt</translation>
    </message>
    <message>
        <source>Part load</source>
        <translation>Teillast</translation>
    </message>
    <message>
        <source>Part load outside limits</source>
        <translation>Teillast außerhalb der Grenzen</translation>
    </message>
    <message>
        <source>At the operating speed, %0.0f rpm</source>
        <translation>Bei Betriebsdrehzahl, %0.0f 1/min</translation>
    </message>
    <message>
        <source>Flow (%1)</source>
        <translation>Volumenstrom (%1)</translation>
    </message>
    <message>
        <source>Pressures at catalogue air density, %0.3f kg/m³ (site air %0.3f kg/m³)</source>
        <translation>Drücke bei Katalogluftdichte %0.3f kg/m³ (Luft am Standort %0.3f kg/m³)</translation>
    </message>
</context>
<context>
    <name>Datasheet</name>
    <message>
        <source>Project No. </source>
        <translation>Projekt-Nr. </translation>
    </message>
    <message>
        <source>, Revision </source>
        <translation>, Revision </translation>
    </message>
    <message>
        <source>Client: </source>
        <translation>Auftraggeber: </translation>
    </message>
    <message>
        <source>Site: </source>
        <translation>Standort: </translation>
    </message>
    <message>
        <source>Engineer: </source>
        <translation>Bearbeiter: </translation>
    </message>
    <message>
        <source>Checker: </source>
        <translation>Geprüft: </translation>
    </message>
    <message>
        <source>Revision date: </source>
        <translation>Revisionsdatum: </translation>
    </message>
    <message>
        <source>Fan datasheet</source>
        <translation>Ventilator-Datenblatt</translation>
    </message>
    <message>
        <source>%1, project %2</source>
        <translation>%1, Projekt %2</translation>
    </message>
    <message>
        <source>Fan schedule and datasheets</source>
        <translation>Ventilatorliste und Datenblätter</translation>
    </message>
    <message>
        <source>Cannot write the file %1: %2.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Volumenstrom</translation>
    </message>
    <message>
        <source>Static pressure</source>
        <translation>Statischer Druck</translation>
    </message>
    <message>
        <source>%s, %0.0f %% of its share of the duty</source>
        <translation>%s, %0.0f %% seines Anteils am Betriebspunkt</translation>
    </message>
    <message>
        <source>%s, %0.0f %% of the duty</source>
        <translation>%s, %0.0f %% des Betriebspunkts</translation>
    </message>
    <message>
        <source>Flow at the fan</source>
        <translation>Volumenstrom am Ventilator</translation>
    </message>
    <message>
        <source>Pressure at the fan</source>
        <translation>Druck am Ventilator</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Einbauort</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Luft</translation>
    </message>
    <message>
        <source>Density used</source>
        <translation>Verwendete Dichte</translation>
    </message>
    <message>
        <source>Catalogue density</source>
        <translation>Katalogdichte</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Regulations</source>
        <translation>Vorschriften</translation>
    </message>
    <message>
        <source>%s: %s (estimated)</source>
        <translation>%s: %s (geschätzt)</translation>
    </message>
    <message>
        <source>%s: %s</source>
        <translation>%s: %s</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Schall</translation>
    </message>
    <message>
        <source>Band (Hz)</source>
        <translation>Band (Hz)</translation>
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
        <translation>%s dB (unbewertet)</translation>
    </message>
    <message>
        <source>Band shape</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>estimated from the fan type</source>
        <translation>aus der Bauart geschätzt</translation>
    </message>
    <message>
        <source>Fan curves</source>
        <translation>Kennlinien</translation>
    </message>
    <message>
        <source>Shaft power and efficiency</source>
        <translation>Wellenleistung und Wirkungsgrad</translation>
    </message>
    <message>
        <source>(no tag)</source>
        <translation>(ohne Kennung)</translation>
    </message>
    <message>
        <source>The curves cannot be drawn: the catalogue or the model cannot be read.</source>
        <translation>Die Kennlinien können nicht gezeichnet werden: Katalog oder Modell ist nicht lesbar.</translation>
    </message>
    <message>
        <source>Duty</source>
        <translation>Betriebspunkt (Auslegung)</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Ventilator</translation>
    </message>
    <message>
        <source>Operating point</source>
        <translation>Arbeitspunkt</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Fan set</source>
        <translation>Ventilatorgruppe</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>This fan has no selection that is Ready: no operating point, figures or curves are given.</source>
        <translation>Dieser Ventilator hat keine Auswahl mit dem Status Bereit: kein Arbeitspunkt, keine Kennwerte oder Kennlinien.</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Shaft power</source>
        <translation>Wellenleistung</translation>
    </message>
    <message>
        <source>Efficiency</source>
        <translation>Wirkungsgrad</translation>
    </message>
    <message>
        <source>Shaft power (kW)</source>
        <translation>Wellenleistung (kW)</translation>
    </message>
    <message>
        <source>Efficiency (%)</source>
        <translation>Wirkungsgrad (%)</translation>
    </message>
    <message>
        <source>No curves to show</source>
        <translation>Keine Kennlinien</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Anz.</translation>
    </message>
    <message>
        <source>Fans</source>
        <translation>Venti-
latoren</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Anlage</translation>
    </message>
    <message>
        <source>Duty flow</source>
        <translation>Ausl.
Vol.-
strom</translation>
    </message>
    <message>
        <source>Duty pressure</source>
        <translation>Ausl.
Druck</translation>
    </message>
    <message>
        <source>Operating flow</source>
        <translation>Betr.
Vol.-
strom</translation>
    </message>
    <message>
        <source>Operating pressure</source>
        <translation>Betr.
Druck</translation>
    </message>
    <message>
        <source>Maker and model</source>
        <translation>Hersteller und Modell</translation>
    </message>
    <message>
        <source>Speed
(rpm)</source>
        <translation>Drehz.
(1/min)</translation>
    </message>
    <message>
        <source>Shaft
(kW)</source>
        <translation>Welle
(kW)</translation>
    </message>
    <message>
        <source>Eco-
design</source>
        <translation>Öko-
design</translation>
    </message>
    <message>
        <source>Annual energy
(kWh/a)</source>
        <translation>Jahres-
energie
(kWh/a)</translation>
    </message>
    <message>
        <source>
per fan</source>
        <translation>
je Ventilator</translation>
    </message>
    <message>
        <source>No fans in the schedule</source>
        <translation>Keine Ventilatoren in der Ventilatorliste</translation>
    </message>
    <message>
        <source>Fan schedule</source>
        <translation>Ventilatorliste</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>FEI
verdict</source>
        <translation>FEI-
Urteil</translation>
    </message>
    <message>
        <source>IE
class</source>
        <translation>IE-
Klasse</translation>
    </message>
    <message>
        <source>SFP
class</source>
        <translation>SFP-
Klasse</translation>
    </message>
</context>
<context>
    <name>Ecodesign</name>
    <message>
        <source>axial</source>
        <translation>axial</translation>
    </message>
    <message>
        <source>centrifugal forward curved</source>
        <translation>radial, vorwärts gekrümmt</translation>
    </message>
    <message>
        <source>centrifugal backward curved</source>
        <translation>radial, rückwärts gekrümmt</translation>
    </message>
    <message>
        <source>centrifugal radial bladed</source>
        <translation>radial, gerade Schaufeln</translation>
    </message>
    <message>
        <source>mixed flow</source>
        <translation>diagonal</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>EU ecodesign, %s, category %s: %s (estimated from shaft power)</source>
        <translation>EU-Ökodesign, %s, Kategorie %s: %s (aus der Wellenleistung geschätzt)</translation>
    </message>
    <message>
        <source>EU ecodesign, %s, category %s: efficiency %s %%, minimum %s %%, margin %s points: %s (estimated from shaft power)</source>
        <translation>EU-Ökodesign, %s, Kategorie %s: Wirkungsgrad %s %%, Mindestwert %s %%, Abstand %s Punkte: %s (aus der Wellenleistung geschätzt)</translation>
    </message>
    <message>
        <source>Static pressure at BEP</source>
        <translation>Statischer Druck im Bestpunkt</translation>
    </message>
    <message>
        <source>Total pressure at BEP</source>
        <translation>Totaldruck im Bestpunkt</translation>
    </message>
    <message>
        <source>Fan type</source>
        <translation>Ventilatorbauart</translation>
    </message>
    <message>
        <source>Fan efficiency at BEP</source>
        <translation>Wirkungsgrad im Bestpunkt</translation>
    </message>
    <message>
        <source>Variable speed drive</source>
        <translation>Drehzahlregelung</translation>
    </message>
    <message>
        <source>assumed</source>
        <translation>angenommen</translation>
    </message>
    <message>
        <source>not assumed</source>
        <translation>nicht angenommen</translation>
    </message>
    <message>
        <source>Measurement category</source>
        <translation>Messkategorie</translation>
    </message>
    <message>
        <source>Efficiency category</source>
        <translation>Effizienzkategorie</translation>
    </message>
    <message>
        <source>static</source>
        <translation>statisch</translation>
    </message>
    <message>
        <source>total</source>
        <translation>total</translation>
    </message>
    <message>
        <source>Efficiency grade N</source>
        <translation>Effizienzgrad N</translation>
    </message>
    <message>
        <source>Electric input Pe at BEP</source>
        <translation>Elektrische Leistungsaufnahme Pe im Bestpunkt</translation>
    </message>
    <message>
        <source>Volume flow at BEP</source>
        <translation>Volumenstrom im Bestpunkt</translation>
    </message>
    <message>
        <source>Inherent speed at BEP</source>
        <translation>Drehzahl im Bestpunkt</translation>
    </message>
    <message>
        <source>Minimum efficiency</source>
        <translation>Mindestwirkungsgrad</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Product information (EU 2024/1834)</source>
        <translation>Produktinformationen (EU 2024/1834)</translation>
    </message>
</context>
<context>
    <name>Energy</name>
    <message>
        <source>Annual energy %s kWh, %s %s, estimated</source>
        <translation>Jahresenergie %s kWh, %s %s, geschätzt</translation>
    </message>
    <message>
        <source> (1 row without)</source>
        <translation> (1 Zeile ohne)</translation>
    </message>
    <message>
        <source> (%d rows without)</source>
        <translation> (%d Zeilen ohne)</translation>
    </message>
    <message>
        <source> (1 row without the part-load steps its fans cannot run)</source>
        <translation> (1 Zeile ohne die Teillaststufen, die ihre Ventilatoren nicht fahren können)</translation>
    </message>
    <message>
        <source> (%d rows without the part-load steps their fans cannot run)</source>
        <translation> (%d Zeilen ohne die Teillaststufen, die ihre Ventilatoren nicht fahren können)</translation>
    </message>
</context>
<context>
    <name>Motor</name>
    <message>
        <source>Direct</source>
        <translation>Direkt</translation>
    </message>
    <message>
        <source>Belt</source>
        <translation>Riemen</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Nennleistung</translation>
    </message>
    <message>
        <source>%s (no standard rating)</source>
        <translation>%s (keine Normleistung)</translation>
    </message>
    <message>
        <source>Poles</source>
        <translation>Polzahl</translation>
    </message>
    <message>
        <source>%d (%d rpm synchronous at 50 Hz)</source>
        <translation>%d (%d 1/min synchron bei 50 Hz)</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Antrieb</translation>
    </message>
    <message>
        <source>Supply</source>
        <translation>Netz</translation>
    </message>
    <message>
        <source>Minimum class</source>
        <translation>Mindestklasse</translation>
    </message>
    <message>
        <source>no class required</source>
        <translation>keine Klasse gefordert</translation>
    </message>
    <message>
        <source>Load at the duty</source>
        <translation>Last im Betriebspunkt</translation>
    </message>
    <message>
        <source>Electric input</source>
        <translation>Elektrische Leistungsaufnahme</translation>
    </message>
    <message>
        <source>%s kW (estimated)</source>
        <translation>%s kW (geschätzt)</translation>
    </message>
    <message>
        <source>%d-pole</source>
        <translation>%d-polig</translation>
    </message>
</context>
<context>
    <name>Regions</name>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Nordamerika</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Dynamic Pressure</source>
        <translation>Dyn. Druck</translation>
    </message>
    <message>
        <source>Fan Speed	%0.0f	rpm</source>
        <translation>Drehzahl	%0.0f	1/min</translation>
    </message>
    <message>
        <source>Volume Flow	%0.2f	m³/s</source>
        <translation>Volumenstrom	%0.2f	m³/s</translation>
    </message>
    <message>
        <source>Nominal Flow	%0.2f	m³/s</source>
        <translation>Nennvolumenstrom	%0.2f	m³/s</translation>
    </message>
    <message>
        <source>Static Pressure	%0.0f	Pa</source>
        <translation>Stat. Druck	%0.0f	Pa</translation>
    </message>
    <message>
        <source>Dynamic Pressure	%0.0f	Pa</source>
        <translation>Dyn. Druck	%0.0f	Pa</translation>
    </message>
    <message>
        <source>Total Pressure	%0.0f	Pa</source>
        <translation>Totaldruck	%0.0f	Pa</translation>
    </message>
    <message>
        <source>Shaft Power	%0.2f	kW</source>
        <translation>Wellenleistung	%0.2f	kW</translation>
    </message>
    <message>
        <source>Fan Efficiency	%0.0f	%%</source>
        <translation>Wirkungsgrad	%0.0f	%%</translation>
    </message>
    <message>
        <source>Sound Power	%0.1f	dB(a)</source>
        <translation>Schallleistung	%0.1f	dB(a)</translation>
    </message>
    <message>
        <source>FEI total	%s	</source>
        <translation>FEI total	%s	</translation>
    </message>
    <message>
        <source>FEI static	%s	</source>
        <translation>FEI statisch	%s	</translation>
    </message>
    <message>
        <source>Motor rating	%g	kW</source>
        <translation>Motornennleistung	%g	kW</translation>
    </message>
    <message>
        <source>Motor rating	%s	no standard rating</source>
        <translation>Motornennleistung	%s	keine Normleistung</translation>
    </message>
    <message>
        <source>Speed	%s	%% of maximum</source>
        <translation>Drehzahl	%s	%% des Höchstwerts</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>Drehzahl</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Volumenstrom</translation>
    </message>
    <message>
        <source>Nominal Flow</source>
        <translation>Nennvolumenstrom</translation>
    </message>
    <message>
        <source>Static Pressure</source>
        <translation>Stat. Druck</translation>
    </message>
    <message>
        <source>Total Pressure</source>
        <translation>Totaldruck</translation>
    </message>
    <message>
        <source>%d running: shaft power</source>
        <translation>%d in Betrieb: Wellenleistung</translation>
    </message>
    <message>
        <source>%d running: electric input</source>
        <translation>%d in Betrieb: Leistungsaufnahme</translation>
    </message>
    <message>
        <source>kW, estimated</source>
        <translation>kW, geschätzt</translation>
    </message>
    <message>
        <source>%d running: sound power</source>
        <translation>%d in Betrieb: Schallleistung</translation>
    </message>
    <message>
        <source>Fans</source>
        <translation>Ventilatoren</translation>
    </message>
    <message>
        <source>Load %%	Hours	Flow (%s)	Pressure (%s)	Speed (rpm)	Shaft power (kW)	Efficiency (%%)	FEI total	Input (kW, estimated)	Status</source>
        <translation>Last %%	Stunden	Volumenstrom (%s)	Druck (%s)	Drehzahl (1/min)	Wellenleistung (kW)	Wirkungsgrad (%%)	FEI total	Aufnahme (kW, geschätzt)	Status</translation>
    </message>
    <message>
        <source>h/a of %s</source>
        <translation>h/a von %s</translation>
    </message>
    <message>
        <source>Annual energy (estimated)</source>
        <translation>Jahresenergie (geschätzt)</translation>
    </message>
    <message>
        <source>Annual cost (estimated)</source>
        <translation>Jahreskosten (geschätzt)</translation>
    </message>
    <message>
        <source>Outside the fan&apos;s limits</source>
        <translation>Außerhalb der Ventilatorgrenzen</translation>
    </message>
    <message>
        <source>Not in the energy</source>
        <translation>Nicht in der Energie</translation>
    </message>
    <message>
        <source>%s in series</source>
        <translation>%s in Reihe</translation>
    </message>
    <message>
        <source>%s parallel</source>
        <translation>%s parallel</translation>
    </message>
</context>
<context>
    <name>Rows</name>
    <message>
        <source>The duty gives figures beyond the range of numbers</source>
        <translation>Der Betriebspunkt ergibt Werte außerhalb des Zahlenbereichs</translation>
    </message>
    <message>
        <source>No duty: enter the flow and static pressure</source>
        <translation>Kein Betriebspunkt: Volumenstrom und statischen Druck eingeben</translation>
    </message>
    <message>
        <source>No duty: enter the static pressure</source>
        <translation>Kein Betriebspunkt: statischen Druck eingeben</translation>
    </message>
    <message>
        <source>No duty: enter the flow</source>
        <translation>Kein Betriebspunkt: Volumenstrom eingeben</translation>
    </message>
    <message>
        <source>Catalogue not found: %s</source>
        <translation>Katalog nicht gefunden: %s</translation>
    </message>
    <message>
        <source>Catalogue %s: %s</source>
        <translation>Katalog %s: %s</translation>
    </message>
    <message>
        <source>Catalogue %s: %s (%s)</source>
        <translation>Katalog %s: %s (%s)</translation>
    </message>
    <message>
        <source>No catalogue (*.tfn) found in %s</source>
        <translation>Kein Katalog (*.tfn) gefunden in %s</translation>
    </message>
    <message>
        <source>No model keeps to the selection rules: the best, %s of %s, breaks one: %s</source>
        <translation>Kein Modell hält die Auswahlregeln ein: das beste, %s aus %s, verletzt eine: %s</translation>
    </message>
    <message>
        <source>Catalogue air</source>
        <translation>Katalogluft</translation>
    </message>
    <message>
        <source>Density given %s</source>
        <translation>Dichte vorgegeben %s</translation>
    </message>
    <message>
        <source>%0.1f °C, %0.0f m altitude, %0.0f %% relative humidity</source>
        <translation>%0.1f °C, %0.0f m Höhe, %0.0f %% relative Feuchte</translation>
    </message>
</context>
<context>
    <name>ScheduleWindow</name>
    <message>
        <source>The density of the catalogue&apos;s air</source>
        <translation>Die Luftdichte des Katalogs</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Fans</source>
        <translation>Ventilatoren</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Volumenstrom</translation>
    </message>
    <message>
        <source>Static pressure</source>
        <translation>Statischer Druck</translation>
    </message>
    <message>
        <source>Speed (rpm)</source>
        <translation>Drehzahl (1/min)</translation>
    </message>
    <message>
        <source>Shaft power (kW)</source>
        <translation>Wellenleistung (kW)</translation>
    </message>
    <message>
        <source>Motor (kW)</source>
        <translation>Motor (kW)</translation>
    </message>
    <message>
        <source>Efficiency (%)</source>
        <translation>Wirkungsgrad (%)</translation>
    </message>
    <message>
        <source>Sound (dB)</source>
        <translation>Schall (dB)</translation>
    </message>
    <message>
        <source>FEI</source>
        <translation>FEI</translation>
    </message>
    <message>
        <source>Annual energy (kWh/a)</source>
        <translation>Jahresenergie (kWh/a)</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Abweichung</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Verletzt</translation>
    </message>
    <message>
        <source>Find best</source>
        <translation>Beste suchen</translation>
    </message>
    <message>
        <source>Find best — %1</source>
        <translation>Beste suchen — %1</translation>
    </message>
    <message>
        <source>Search 1 to %1 &amp;fans</source>
        <translation>1 bis %1 &amp;Ventilatoren suchen</translation>
    </message>
    <message>
        <source>Each model also as a set of 2 to %1 fans sharing the duty in %2</source>
        <translation>Jedes Modell auch als Gruppe von 2 bis %1 Ventilatoren, die sich den Betriebspunkt teilen, in %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Breaks a rule: %1</source>
        <translation>Verletzt eine Regel: %1</translation>
    </message>
    <message>
        <source>No model of any catalogue qualifies for the duty.</source>
        <translation>Kein Modell eines Katalogs erfüllt den Betriebspunkt.</translation>
    </message>
    <message>
        <source>No model of %s qualifies for the duty.</source>
        <translation>Kein Modell von %s erfüllt den Betriebspunkt.</translation>
    </message>
    <message>
        <source>Searching catalogues…</source>
        <translation>Kataloge werden durchsucht…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The air density of catalogue &quot;%s&quot; is not known, so the site&apos;s pressure cannot be referred to it.</source>
        <translation>Die Luftdichte des Katalogs „%s“ ist unbekannt, daher kann der Druck am Standort nicht auf sie bezogen werden.</translation>
    </message>
    <message>
        <source>Project &amp;name:</source>
        <translation>Projekt&amp;name:</translation>
    </message>
    <message>
        <source>Project n&amp;umber:</source>
        <translation>Projekt&amp;nummer:</translation>
    </message>
    <message>
        <source>C&amp;lient:</source>
        <translation>&amp;Auftraggeber:</translation>
    </message>
    <message>
        <source>S&amp;ite:</source>
        <translation>S&amp;tandort:</translation>
    </message>
    <message>
        <source>&amp;Engineer:</source>
        <translation>&amp;Bearbeiter:</translation>
    </message>
    <message>
        <source>C&amp;hecker:</source>
        <translation>&amp;Geprüft:</translation>
    </message>
    <message>
        <source>&amp;Revision:</source>
        <translation>&amp;Revision:</translation>
    </message>
    <message>
        <source>Revision &amp;date:</source>
        <translation>Revisions&amp;datum:</translation>
    </message>
    <message>
        <source>Project properties</source>
        <translation>Projekteigenschaften</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Settings of every row</source>
        <translation>Einstellungen aller Zeilen</translation>
    </message>
    <message>
        <source>Electric &amp;supply:</source>
        <translation>Elektrisches &amp;Netz:</translation>
    </message>
    <message>
        <source> m</source>
        <translation> m</translation>
    </message>
    <message>
        <source>The distance from the fan at which the sound pressure level is given</source>
        <translation>Der Abstand vom Ventilator, für den der Schalldruckpegel angegeben wird</translation>
    </message>
    <message>
        <source>Sound pressure &amp;at:</source>
        <translation>Schalldruck &amp;in:</translation>
    </message>
    <message>
        <source>Dire&amp;ctivity:</source>
        <translation>&amp;Richtwirkung:</translation>
    </message>
    <message>
        <source>Selection rules</source>
        <translation>Auswahlregeln</translation>
    </message>
    <message>
        <source>The highest duty speed, as a fraction of the fan&apos;s maximum speed</source>
        <translation>Die höchste Betriebsdrehzahl als Anteil der Höchstdrehzahl des Ventilators</translation>
    </message>
    <message>
        <source>Maximum speed &amp;fraction:</source>
        <translation>Höchster Drehzahl&amp;anteil:</translation>
    </message>
    <message>
        <source>Minimum effic&amp;iency:</source>
        <translation>Mindest&amp;wirkungsgrad:</translation>
    </message>
    <message>
        <source> dB(A)</source>
        <translation> dB(A)</translation>
    </message>
    <message>
        <source>Maximum &amp;LwA:</source>
        <translation>Höchster &amp;LwA:</translation>
    </message>
    <message>
        <source>The least fan energy index at the duty the energy code allows</source>
        <translation>Der kleinste Ventilator-Energieindex im Betriebspunkt, den die Energievorschrift zulässt</translation>
    </message>
    <message>
        <source>Minimum &amp;FEI (FEI limit):</source>
        <translation>Mindest-&amp;FEI (FEI-Grenzwert):</translation>
    </message>
    <message>
        <source>Ecodesign &amp;pass required</source>
        <translation>Öko&amp;design muss erfüllt sein</translation>
    </message>
    <message>
        <source>&amp;Best by:</source>
        <translation>&amp;Beste nach:</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Hours a year at each percent of the design flow, as in 100:876,75:2628,50:3504,30:1752; a row may have its own</source>
        <translation>Stunden im Jahr bei jedem Prozentsatz des Auslegungsvolumenstroms, etwa 100:876,75:2628,50:3504,30:1752; eine Zeile kann ein eigenes haben</translation>
    </message>
    <message>
        <source>Load &amp;profile:</source>
        <translation>Last&amp;profil:</translation>
    </message>
    <message>
        <source> per kWh</source>
        <translation> je kWh</translation>
    </message>
    <message>
        <source>Energy pri&amp;ce:</source>
        <translation>Energie&amp;preis:</translation>
    </message>
    <message>
        <source>C&amp;urrency:</source>
        <translation>&amp;Währung:</translation>
    </message>
    <message>
        <source>Give the currency the energy price is in, as in EUR.</source>
        <translation>Die Währung des Energiepreises angeben, etwa EUR.</translation>
    </message>
    <message>
        <source>Minimum effic&amp;iency (%):</source>
        <translation>Mindest&amp;wirkungsgrad (%):</translation>
    </message>
    <message>
        <source>Maximum &amp;LwA (dB(A)):</source>
        <translation>Höchster &amp;LwA (dB(A)):</translation>
    </message>
    <message>
        <source>Minimum F&amp;EI:</source>
        <translation>Mindest-F&amp;EI:</translation>
    </message>
    <message>
        <source>Project&apos;s: %1</source>
        <translation>Projekt: %1</translation>
    </message>
    <message>
        <source>Row rules</source>
        <translation>Zeilenregeln</translation>
    </message>
    <message>
        <source>not required</source>
        <translation>nicht gefordert</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Gefordert</translation>
    </message>
    <message>
        <source>Not required</source>
        <translation>Nicht gefordert</translation>
    </message>
    <message>
        <source>Ecodesign &amp;pass:</source>
        <translation>Öko&amp;design erfüllt:</translation>
    </message>
    <message>
        <source>All catalogues</source>
        <translation>Alle Kataloge</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Anz.</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Anlage</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Einbauort</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Luft</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Anordnung</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Vordruck</translation>
    </message>
    <message>
        <source>Load profile</source>
        <translation>Lastprofil</translation>
    </message>
    <message>
        <source>Operating
flow</source>
        <translation>Betriebs-
volumenstrom</translation>
    </message>
    <message>
        <source>Operating
pressure</source>
        <translation>Betriebs-
druck</translation>
    </message>
    <message>
        <source>Speed
(rpm)</source>
        <translation>Drehz.
(1/min)</translation>
    </message>
    <message>
        <source>Shaft power
(kW)</source>
        <translation>Wellenleistung
(kW)</translation>
    </message>
    <message>
        <source>Motor
(kW)</source>
        <translation>Motor
(kW)</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Efficiency
(%)</source>
        <translation>Wirkungsgrad
(%)</translation>
    </message>
    <message>
        <source>Sound
(dB)</source>
        <translation>Schall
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
        <translation>FEI-
Urteil</translation>
    </message>
    <message>
        <source>Ecodesign
(estimated)</source>
        <translation>Ökodesign
(geschätzt)</translation>
    </message>
    <message>
        <source>Annual energy
(kWh/a, estimated)</source>
        <translation>Jahresenergie
(kWh/a, geschätzt)</translation>
    </message>
    <message>
        <source>Annual cost</source>
        <translation>Jahreskosten</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>%1
(%2/a, estimated)</source>
        <translation>%1
(%2/a, geschätzt)</translation>
    </message>
    <message>
        <source>tag</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>quantity</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>service</source>
        <translation>Anlage</translation>
    </message>
    <message>
        <source>location</source>
        <translation>Einbauort</translation>
    </message>
    <message>
        <source>flow</source>
        <translation>Volumenstrom</translation>
    </message>
    <message>
        <source>static pressure</source>
        <translation>statischer Druck</translation>
    </message>
    <message>
        <source>air</source>
        <translation>Luft</translation>
    </message>
    <message>
        <source>category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>scope</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>fans</source>
        <translation>Ventilatoren</translation>
    </message>
    <message>
        <source>arrangement</source>
        <translation>Anordnung</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>Vordruck</translation>
    </message>
    <message>
        <source>load profile</source>
        <translation>Lastprofil</translation>
    </message>
    <message>
        <source>Static pressure must not be below the row&apos;s offset, %1.</source>
        <translation>Der statische Druck darf nicht unter dem Vordruck der Zeile liegen, %1.</translation>
    </message>
    <message>
        <source>Fans must be a count from 1 to %1, with +1 for a spare: 2 or 2+1.</source>
        <translation>Ventilatoren: eine Anzahl von 1 bis %1, mit +1 für eine Reserve: 2 oder 2+1.</translation>
    </message>
    <message>
        <source>Arrangement must be Parallel or Series.</source>
        <translation>Anordnung muss Parallel oder Reihe sein.</translation>
    </message>
    <message>
        <source>Qty must be a whole number of 1 or more.</source>
        <translation>Anz. muss eine ganze Zahl ab 1 sein.</translation>
    </message>
    <message>
        <source>Category must be A, B, C or D.</source>
        <translation>Kategorie muss A, B, C oder D sein.</translation>
    </message>
    <message>
        <source>This column is not typed into.</source>
        <translation>In diese Spalte wird nicht getippt.</translation>
    </message>
    <message>
        <source>Edit %1 of %2</source>
        <translation>%1 von %2 bearbeiten</translation>
    </message>
    <message>
        <source>Category </source>
        <translation>Kategorie </translation>
    </message>
    <message>
        <source>estimated from shaft power, </source>
        <translation>aus der Wellenleistung geschätzt, </translation>
    </message>
    <message>
        <source>Density: </source>
        <translation>Dichte: </translation>
    </message>
    <message>
        <source>The best model of the scope for the duty; Select... or Find best to choose one.</source>
        <translation>Das beste Modell des Bereichs für den Betriebspunkt; Auswählen... oder Beste suchen wählt eines.</translation>
    </message>
    <message>
        <source>This row&apos;s own load profile, percent of the design flow:hours; clear it for the project&apos;s</source>
        <translation>Das eigene Lastprofil dieser Zeile, Prozent des Auslegungsvolumenstroms:Stunden; leeren für das des Projekts</translation>
    </message>
    <message>
        <source>The project&apos;s load profile (File &gt; Project properties); type one for this row</source>
        <translation>Das Lastprofil des Projekts (Datei &gt; Projekteigenschaften); für diese Zeile eines eintippen</translation>
    </message>
    <message>
        <source>Of one set of the row&apos;s fans, a year at its load profile; estimated from shaft power through the motor and drive</source>
        <translation>Einer Gruppe der Ventilatoren der Zeile, ein Jahr nach ihrem Lastprofil; aus der Wellenleistung über Motor und Antrieb geschätzt</translation>
    </message>
    <message>
        <source>A: free inlet, free outlet</source>
        <translation>A: freier Eintritt, freier Austritt</translation>
    </message>
    <message>
        <source>B: free inlet, ducted outlet</source>
        <translation>B: freier Eintritt, Kanal am Austritt</translation>
    </message>
    <message>
        <source>C: ducted inlet, free outlet</source>
        <translation>C: Kanal am Eintritt, freier Austritt</translation>
    </message>
    <message>
        <source>D: ducted inlet, ducted outlet</source>
        <translation>D: Kanal am Eintritt, Kanal am Austritt</translation>
    </message>
    <message>
        <source>The recovery copy %1 cannot be read and is %2.
%3</source>
        <translation>Die Wiederherstellungskopie %1 ist nicht lesbar und wird %2.
%3</translation>
    </message>
    <message>
        <source>kept as %1, no more offered</source>
        <translation>als %1 aufbewahrt und nicht mehr angeboten</translation>
    </message>
    <message>
        <source>left where it is, its folder cannot be written; it is offered no more</source>
        <translation>belassen, wo sie ist, ihr Ordner ist nicht beschreibbar; sie wird nicht mehr angeboten</translation>
    </message>
    <message>
        <source>Recover unsaved changes</source>
        <translation>Nicht gespeicherte Änderungen wiederherstellen</translation>
    </message>
    <message>
        <source>%1 recovery copies cannot be read; the details say which and why. They are offered no more.</source>
        <translation>%1 Wiederherstellungskopien sind nicht lesbar; die Details nennen welche und warum. Sie werden nicht mehr angeboten.</translation>
    </message>
    <message>
        <source>the untitled project</source>
        <translation>das unbenannte Projekt</translation>
    </message>
    <message>
        <source>Recover unsaved changes of %1 from %2?</source>
        <translation>Nicht gespeicherte Änderungen von %1 vom %2 wiederherstellen?</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>The energy all the project&apos;s fans use in a year (every row times its quantity) and what it costs</source>
        <translation>Die Energie, die alle Ventilatoren des Projekts im Jahr brauchen (jede Zeile mal ihrer Anzahl), und was sie kostet</translation>
    </message>
    <message>
        <source>The recovery copy could not be written: %1</source>
        <translation>Die Wiederherstellungskopie konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Start a new project</source>
        <translation>Ein neues Projekt beginnen</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open a project</source>
        <translation>Ein Projekt öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save the project</source>
        <translation>Das Projekt speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save the project under a new name</source>
        <translation>Das Projekt unter neuem Namen speichern</translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation>CSV &amp;importieren...</translation>
    </message>
    <message>
        <source>Append the rows of a CSV file to the schedule</source>
        <translation>Die Zeilen einer CSV-Datei an die Ventilatorliste anhängen</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV &amp;exportieren...</translation>
    </message>
    <message>
        <source>Write the schedule as a CSV file</source>
        <translation>Die Ventilatorliste als CSV-Datei schreiben</translation>
    </message>
    <message>
        <source>Export &amp;datasheets...</source>
        <translation>&amp;Datenblätter exportieren...</translation>
    </message>
    <message>
        <source>Write the datasheets of the selected rows, or of all rows, as a PDF file</source>
        <translation>Die Datenblätter der gewählten Zeilen oder aller Zeilen als PDF-Datei schreiben</translation>
    </message>
    <message>
        <source>Project p&amp;roperties...</source>
        <translation>P&amp;rojekteigenschaften...</translation>
    </message>
    <message>
        <source>The project&apos;s name, client and site, the supply, the sound distance, the FEI limit, the load profile and the energy price</source>
        <translation>Name, Auftraggeber und Standort des Projekts, das Netz, der Schallabstand, der FEI-Grenzwert, das Lastprofil und der Energiepreis</translation>
    </message>
    <message>
        <source>Show &amp;failing rows only</source>
        <translation>Nur &amp;durchfallende Zeilen zeigen</translation>
    </message>
    <message>
        <source>Show only the fans whose FEI or ecodesign verdict fails</source>
        <translation>Nur die Ventilatoren zeigen, deren FEI- oder Ökodesign-Urteil nicht erfüllt ist</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Close Tarvex Schedule</source>
        <translation>Tarvex Schedule schließen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the selected cells as tab-separated text, under their titles</source>
        <translation>Die gewählten Zellen als tabulatorgetrennten Text unter ihren Überschriften kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Paste tab-separated cells from the current cell on, adding rows as needed</source>
        <translation>Tabulatorgetrennte Zellen ab der aktuellen Zelle einfügen und nach Bedarf Zeilen anfügen</translation>
    </message>
    <message>
        <source>Insert row &amp;below</source>
        <translation>Zeile &amp;darunter einfügen</translation>
    </message>
    <message>
        <source>Add a fan below the current row</source>
        <translation>Einen Ventilator unter der aktuellen Zeile anfügen</translation>
    </message>
    <message>
        <source>Insert row &amp;above</source>
        <translation>Zeile dar&amp;über einfügen</translation>
    </message>
    <message>
        <source>Add a fan above the current row</source>
        <translation>Einen Ventilator über der aktuellen Zeile anfügen</translation>
    </message>
    <message>
        <source>D&amp;uplicate rows</source>
        <translation>Zeilen d&amp;uplizieren</translation>
    </message>
    <message>
        <source>Add a copy of each selected row below it, its tag numbered</source>
        <translation>Eine Kopie jeder gewählten Zeile darunter anfügen, ihre Kennung nummeriert</translation>
    </message>
    <message>
        <source>&amp;Fill down</source>
        <translation>Nach unten &amp;füllen</translation>
    </message>
    <message>
        <source>Copy the top cell of each selected column into the cells below it</source>
        <translation>Die oberste Zelle jeder gewählten Spalte in die Zellen darunter kopieren</translation>
    </message>
    <message>
        <source>&amp;Delete rows</source>
        <translation>Zeilen &amp;löschen</translation>
    </message>
    <message>
        <source>Delete the selected rows</source>
        <translation>Die gewählten Zeilen löschen</translation>
    </message>
    <message>
        <source>&amp;Select...</source>
        <translation>&amp;Auswählen...</translation>
    </message>
    <message>
        <source>Choose the row&apos;s fan in the Fan Selector</source>
        <translation>Den Ventilator der Zeile in der Ventilatorauswahl wählen</translation>
    </message>
    <message>
        <source>&amp;Find best</source>
        <translation>&amp;Beste suchen</translation>
    </message>
    <message>
        <source>Compare the candidates of every catalogue in the rows&apos; scope</source>
        <translation>Die Kandidaten aller Kataloge im Bereich der Zeilen vergleichen</translation>
    </message>
    <message>
        <source>Row &amp;rules...</source>
        <translation>Zeilen&amp;regeln...</translation>
    </message>
    <message>
        <source>The rules the current row&apos;s fan is chosen by, where not the project&apos;s</source>
        <translation>Die Regeln, nach denen der Ventilator der aktuellen Zeile gewählt wird, wo nicht die des Projekts</translation>
    </message>
    <message>
        <source>&amp;About Tarvex Schedule</source>
        <translation>&amp;Über Tarvex Schedule</translation>
    </message>
    <message>
        <source>What this program is</source>
        <translation>Was dieses Programm ist</translation>
    </message>
    <message>
        <source>About Tarvex Schedule</source>
        <translation>Über Tarvex Schedule</translation>
    </message>
    <message>
        <source>Tarvex Schedule

A schedule of the fans of a project: each row&apos;s fan selected through the Fan Selector or found among the catalogues, with a PDF datasheet for every fan.</source>
        <translation>Tarvex Schedule

Eine Ventilatorliste eines Projekts: der Ventilator jeder Zeile in der Ventilatorauswahl gewählt oder unter den Katalogen gefunden, mit einem PDF-Datenblatt für jeden Ventilator.</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Sprache des Systems</translation>
    </message>
    <message>
        <source>The language changes at the next start.</source>
        <translation>Die Sprache wechselt beim nächsten Start.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>F&amp;an</source>
        <translation>&amp;Ventilator</translation>
    </message>
    <message>
        <source>F&amp;low units</source>
        <translation>&amp;Volumenstromeinheiten</translation>
    </message>
    <message>
        <source>&amp;Pressure units</source>
        <translation>&amp;Druckeinheiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>%1[*] — Tarvex Schedule</source>
        <translation>%1[*] — Tarvex Schedule</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>1 row, %1 Ready</source>
        <translation>1 Zeile, %1 bereit</translation>
    </message>
    <message>
        <source>%1 rows, %2 Ready</source>
        <translation>%1 Zeilen, %2 bereit</translation>
    </message>
    <message>
        <source>Copied %1 × %2 cells</source>
        <translation>%1 × %2 Zellen kopiert</translation>
    </message>
    <message>
        <source>The clipboard holds no cells to paste</source>
        <translation>Die Zwischenablage enthält keine Zellen zum Einfügen</translation>
    </message>
    <message>
        <source>Cells are pasted into the duty columns</source>
        <translation>Zellen werden in die Spalten des Betriebspunkts eingefügt</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Nothing was pasted: row %1, column %2 does not take &quot;%3&quot;. %4</source>
        <translation>Nichts eingefügt: Zeile %1, Spalte %2 nimmt „%3“ nicht an. %4</translation>
    </message>
    <message>
        <source>Paste into %1</source>
        <translation>In %1 einfügen</translation>
    </message>
    <message>
        <source>Paste %1 rows</source>
        <translation>%1 Zeilen einfügen</translation>
    </message>
    <message>
        <source>Fill down</source>
        <translation>Nach unten füllen</translation>
    </message>
    <message>
        <source>Fill down copies the top selected cell of a column into those below it</source>
        <translation>Nach unten füllen kopiert die oberste gewählte Zelle einer Spalte in die darunter</translation>
    </message>
    <message>
        <source>Tarvex projects (*.tarvex)</source>
        <translation>Tarvex-Projekte (*.tarvex)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>it is %1 MB, larger than the %2 MB that an import takes</source>
        <translation>sie hat %1 MB, mehr als die %2 MB, die ein Import annimmt</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>diese Datei gibt es nicht</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>sie lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>Tarvex Schedule</source>
        <translation>Tarvex Schedule</translation>
    </message>
    <message>
        <source>%1 was changed on disk since this window read or saved it, by another window or program. Overwrite it with this window&apos;s project, save this window&apos;s project under another name, or reload the file? Reload drops the unsaved changes of this window.</source>
        <translation>%1 wurde seit dem Lesen oder Speichern in diesem Fenster auf der Festplatte geändert, von einem anderen Fenster oder Programm. Mit dem Projekt dieses Fensters überschreiben, das Projekt dieses Fensters unter anderem Namen speichern oder die Datei neu laden? Neu laden verwirft die nicht gespeicherten Änderungen dieses Fensters.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Recovered the unsaved changes of %1</source>
        <translation>Nicht gespeicherte Änderungen von %1 wiederhergestellt</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 geöffnet</translation>
    </message>
    <message>
        <source>Recovered the unsaved changes of the untitled project</source>
        <translation>Nicht gespeicherte Änderungen des unbenannten Projekts wiederhergestellt</translation>
    </message>
    <message>
        <source>Reloaded %1 from disk</source>
        <translation>%1 neu von der Festplatte geladen</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>Projekt speichern unter</translation>
    </message>
    <message>
        <source>The untitled project</source>
        <translation>Das unbenannte Projekt</translation>
    </message>
    <message>
        <source>%1 has unsaved changes. Save them?</source>
        <translation>%1 hat nicht gespeicherte Änderungen. Speichern?</translation>
    </message>
    <message>
        <source>New project: add rows with Edit &gt; Add row (Ins).</source>
        <translation>Neues Projekt: Zeilen mit Bearbeiten &gt; Zeile einfügen (Einfg) anfügen.</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>CSV importieren</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>%1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>%1 importieren</translation>
    </message>
    <message>
        <source>%1 rows of %2 added at the end</source>
        <translation>%1 Zeilen aus %2 am Ende angefügt</translation>
    </message>
    <message>
        <source>Full precision (every digit)</source>
        <translation>Volle Genauigkeit (alle Stellen)</translation>
    </message>
    <message>
        <source>Every figure with all its digits, for another program to read, rather than rounded for reading</source>
        <translation>Jeder Wert mit allen Stellen, zum Lesen durch ein anderes Programm, statt zum Lesen gerundet</translation>
    </message>
    <message>
        <source>&amp;Separator:</source>
        <translation>&amp;Trennzeichen:</translation>
    </message>
    <message>
        <source>semicolon with decimal comma</source>
        <translation>Semikolon mit Dezimalkomma</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>Schedule written to %1</source>
        <translation>Ventilatorliste nach %1 geschrieben</translation>
    </message>
    <message>
        <source>Edit project properties</source>
        <translation>Projekteigenschaften bearbeiten</translation>
    </message>
    <message>
        <source>Export datasheets</source>
        <translation>Datenblätter exportieren</translation>
    </message>
    <message>
        <source>Write the datasheet of the selected row</source>
        <translation>Das Datenblatt der gewählten Zeile schreiben</translation>
    </message>
    <message>
        <source>Write the datasheets of the %1 selected rows</source>
        <translation>Die Datenblätter der %1 gewählten Zeilen schreiben</translation>
    </message>
    <message>
        <source>, or of all %1 rows?</source>
        <translation> oder die aller %1 Zeilen?</translation>
    </message>
    <message>
        <source>Selected row</source>
        <translation>Gewählte Zeile</translation>
    </message>
    <message>
        <source>Selected rows</source>
        <translation>Gewählte Zeilen</translation>
    </message>
    <message>
        <source>All rows</source>
        <translation>Alle Zeilen</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Writing datasheets…</source>
        <translation>Datenblätter werden geschrieben…</translation>
    </message>
    <message>
        <source>Datasheets written to %1</source>
        <translation>Datenblätter nach %1 geschrieben</translation>
    </message>
    <message>
        <source>Export cancelled: no datasheets written</source>
        <translation>Export abgebrochen: keine Datenblätter geschrieben</translation>
    </message>
    <message>
        <source>Insert row</source>
        <translation>Zeile einfügen</translation>
    </message>
    <message>
        <source>Duplicate %1</source>
        <translation>%1 duplizieren</translation>
    </message>
    <message>
        <source>Duplicate %1 rows</source>
        <translation>%1 Zeilen duplizieren</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 löschen</translation>
    </message>
    <message>
        <source>Delete %1 rows</source>
        <translation>%1 Zeilen löschen</translation>
    </message>
    <message>
        <source>Select fan for %1</source>
        <translation>Ventilator für %1 auswählen</translation>
    </message>
    <message>
        <source>Choose %1 for %2</source>
        <translation>%1 für %2 wählen</translation>
    </message>
    <message>
        <source>Show %1 in %2</source>
        <translation>%1 in %2 zeigen</translation>
    </message>
    <message>
        <source>Change the rules of %1</source>
        <translation>Regeln von %1 ändern</translation>
    </message>
    <message>
        <source>Electric input %s kW, estimated</source>
        <translation>Elektrische Leistungsaufnahme %s kW, geschätzt</translation>
    </message>
    <message>
        <source>At %g m, %s</source>
        <translation>In %g m, %s</translation>
    </message>
    <message>
        <source>Air must be &quot;catalogue&quot;, a density such as &quot;%s&quot; or the site&apos;s conditions such as &quot;%s&quot;.</source>
        <translation>Luft muss „catalogue“ sein, eine Dichte wie „%s“ oder die Bedingungen am Standort wie „%s“.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>None (every verdict)</source>
        <translation>Keine (alle Bewertungen)</translation>
    </message>
    <message>
        <source>The verdicts the schedule and datasheets show; choosing one sets its units, paper and currency</source>
        <translation>Die Bewertungen, die Ventilatorliste und Datenblätter zeigen; die Wahl setzt Einheiten, Papierformat und Währung der Region</translation>
    </message>
    <message>
        <source>Re&amp;gion:</source>
        <translation>Re&amp;gion:</translation>
    </message>
    <message>
        <source>SFP %1</source>
        <translation>SFP %1</translation>
    </message>
    <message>
        <source>The highest specific fan power class (EN 16798-3) the fans may reach</source>
        <translation>Die höchste SFP-Klasse (spezifische Ventilatorleistung, EN 16798-3), die die Ventilatoren erreichen dürfen</translation>
    </message>
    <message>
        <source>SFP li&amp;mit class:</source>
        <translation>SFP-&amp;Grenzklasse:</translation>
    </message>
    <message>
        <source>Datasheet pape&amp;r:</source>
        <translation>Datenblatt-Pap&amp;ier:</translation>
    </message>
    <message>
        <source>%s must be a number from %s to %s, or blank for the project&apos;s rule, not &apos;%s&apos;</source>
        <translation>%s muss eine Zahl von %s bis %s sein, oder leer für die Regel des Projekts, nicht &apos;%s&apos;</translation>
    </message>
    <message>
        <source>IE class</source>
        <translation>IE-Klasse</translation>
    </message>
    <message>
        <source>SFP class
(estimated)</source>
        <translation>SFP-Klasse
(geschätzt)</translation>
    </message>
    <message>
        <source>FEI %s against the limit %0.2f (%s)</source>
        <translation>FEI %s gegen den Grenzwert %0.2f (%s)</translation>
    </message>
    <message>
        <source>The least class EU 2019/1781 requires of the motor</source>
        <translation>Die Mindestklasse, die EU 2019/1781 vom Motor verlangt</translation>
    </message>
    <message>
        <source>; columns not read: %1</source>
        <translation>; nicht gelesene Spalten: %1</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>1 row, %1 Ready, see warnings</source>
        <translation>1 Zeile, %1 bereit, siehe Warnungen</translation>
    </message>
    <message>
        <source>%1 rows, %2 Ready, %3 of them with warnings</source>
        <translation>%1 Zeilen, %2 bereit, davon %3 mit Warnungen</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>free field (Q = 1)</source>
        <translation>Freifeld (Q = 1)</translation>
    </message>
    <message>
        <source>hemisphere (Q = 2)</source>
        <translation>Halbraum (Q = 2)</translation>
    </message>
    <message>
        <source>edge (Q = 4)</source>
        <translation>Kante (Q = 4)</translation>
    </message>
    <message>
        <source>corner (Q = 8)</source>
        <translation>Ecke (Q = 8)</translation>
    </message>
    <message>
        <source>%s dB(A) at %g m, %s</source>
        <translation>%s dB(A) in %g m, %s</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Data file not loaded</source>
        <translation>Datendatei nicht geladen</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>File read error</source>
        <translation>Lesefehler</translation>
    </message>
    <message>
        <source>Volume range error</source>
        <translation>Volumenstrom außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Data error</source>
        <translation>Datenfehler</translation>
    </message>
    <message>
        <source>Speed range error</source>
        <translation>Drehzahl außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Fan model not found</source>
        <translation>Ventilatormodell nicht gefunden</translation>
    </message>
    <message>
        <source>Speed exceeds fan limit...</source>
        <translation>Drehzahl über der Grenze...</translation>
    </message>
    <message>
        <source>Speed is below low limit...</source>
        <translation>Drehzahl unter der Grenze...</translation>
    </message>
    <message>
        <source>At its fixed speed</source>
        <translation>Bei fester Drehzahl</translation>
    </message>
    <message>
        <source>At minimum speed</source>
        <translation>Bei Mindestdrehzahl</translation>
    </message>
    <message>
        <source>At maximum speed</source>
        <translation>Bei Höchstdrehzahl</translation>
    </message>
    <message>
        <source>fixed speed: no part load by speed</source>
        <translation>feste Drehzahl: keine Teillast über die Drehzahl</translation>
    </message>
    <message>
        <source>Ready, see warnings</source>
        <translation>Bereit, siehe Warnungen</translation>
    </message>
    <message>
        <source>No model qualifies for the duty: %s</source>
        <translation>Kein Modell erfüllt den Betriebspunkt: %s</translation>
    </message>
    <message>
        <source>No model qualifies for the duty</source>
        <translation>Kein Modell erfüllt den Betriebspunkt</translation>
    </message>
</context>
<context>
    <name>TFanForm</name>
    <message>
        <source>Fan Selector</source>
        <translation>Ventilatorauswahl</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Browse mode</source>
        <translation>Blättermodus</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Vol.-Strom</translation>
    </message>
    <message>
        <source>Static Pressure</source>
        <translation>Stat. Druck</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>Drehzahl</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Invalid fan file...</source>
        <translation>Ungültige Ventilatordatei...</translation>
    </message>
    <message>
        <source>No catalogue (*.tfn) found in %1</source>
        <translation>Kein Katalog (*.tfn) gefunden in %1</translation>
    </message>
</context>
<context>
    <name>TUnitsForm</name>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
</context>
<context>
    <name>Verdicts</name>
    <message>
        <source>meets</source>
        <translation>erfüllt</translation>
    </message>
    <message>
        <source>fails</source>
        <translation>nicht erfüllt</translation>
    </message>
    <message>
        <source>outside scope</source>
        <translation>nicht anwendbar</translation>
    </message>
    <message>
        <source>not computed</source>
        <translation>nicht berechnet</translation>
    </message>
    <message>
        <source>ASHRAE 90.1 FEI %s (%s) at the duty, limit %0.2f: %s</source>
        <translation>ASHRAE 90.1 FEI %s (%s) im Betriebspunkt, Grenzwert %0.2f: %s</translation>
    </message>
    <message>
        <source>bare shaft, reference motor and transmission, AMCA 208</source>
        <translation>freie Welle, Referenzmotor und -antrieb, AMCA 208</translation>
    </message>
    <message>
        <source>SFP %d: %s</source>
        <translation>SFP %d: %s</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Motor efficiency class, EU 2019/1781: %s the least required</source>
        <translation>Motor-Effizienzklasse, EU 2019/1781: mindestens %s verlangt</translation>
    </message>
    <message>
        <source>Specific fan power, %s: %s</source>
        <translation>Spezifische Ventilatorleistung, %s: %s</translation>
    </message>
    <message>
        <source>ASHRAE 90.1 FEI %s: not required, motor below 1 hp</source>
        <translation>ASHRAE 90.1 FEI %s: nicht verlangt, Motor unter 1 hp</translation>
    </message>
    <message>
        <source>%0.0f W/(m³/s), SFP %d (estimated)</source>
        <translation>%0.0f W/(m³/s), SFP %d (geschätzt)</translation>
    </message>
    <message>
        <source>%0.0f W/(m³/s), SFP %d (estimated); limit SFP %d: %s</source>
        <translation>%0.0f W/(m³/s), SFP %d (geschätzt); Grenze SFP %d: %s</translation>
    </message>
    <message>
        <source>not required</source>
        <translation>nicht verlangt</translation>
    </message>
</context>
<context>
    <name>Warnings</name>
    <message>
        <source>Near stall: the flow is close to or left of the peak of the pressure curve</source>
        <translation>Nahe am Abriss: der Volumenstrom liegt nahe oder links vom Scheitel der Druckkennlinie</translation>
    </message>
    <message>
        <source>Speed is %0.0f %% of the fan&apos;s maximum</source>
        <translation>Drehzahl ist %0.0f %% des Maximums</translation>
    </message>
    <message>
        <source>Delivers %0.0f %% of the duty flow at the listed speed %0.0f rpm</source>
        <translation>Liefert %0.0f %% des Auslegungsvolumenstroms bei der Listendrehzahl %0.0f 1/min</translation>
    </message>
    <message>
        <source>Delivers %0.0f %% of the duty flow at %0.0f rpm</source>
        <translation>Liefert %0.0f %% des Auslegungsvolumenstroms bei %0.0f 1/min</translation>
    </message>
    <message>
        <source>Flow is %0.0f %% of the best-efficiency flow</source>
        <translation>Volumenstrom ist %0.0f %% des Volumenstroms im Bestpunkt</translation>
    </message>
    <message>
        <source>FEI %0.2f is below the limit of %0.2f</source>
        <translation>FEI %0.2f liegt unter dem Grenzwert %0.2f</translation>
    </message>
    <message>
        <source>Catalogue data give an efficiency of %0.0f %%, above 100 %%</source>
        <translation>Die Katalogdaten ergeben einen Wirkungsgrad von %0.0f %%, über 100 %%</translation>
    </message>
    <message>
        <source>Flow lies outside the catalogue data at this speed</source>
        <translation>Volumenstrom außerhalb der Katalogdaten bei dieser Drehzahl</translation>
    </message>
    <message>
        <source>No standard motor: %0.1f kW needed, above 500 kW</source>
        <translation>Kein Normmotor: %0.1f kW nötig, über 500 kW</translation>
    </message>
    <message>
        <source>Parallel fans left of the pressure peak may hunt</source>
        <translation>Parallele Ventilatoren links vom Druckscheitel können pendeln</translation>
    </message>
    <message>
        <source>With one fan out the others give less than the duty flow at their maximum speed</source>
        <translation>Fällt ein Ventilator aus, liefern die anderen bei Höchstdrehzahl weniger als den Auslegungsvolumenstrom</translation>
    </message>
    <message>
        <source>Part load outside the fan&apos;s limits %g h/a</source>
        <translation>Teillast außerhalb der Grenzen des Ventilators %g h/a</translation>
    </message>
    <message>
        <source>At %g %% of the design flow each fan needs %0.2f kW, more than its %g kW motor</source>
        <translation>Bei %g %% des Auslegungsvolumenstroms braucht jeder Ventilator %0.2f kW, mehr als sein %g-kW-Motor</translation>
    </message>
</context>
</TS>
