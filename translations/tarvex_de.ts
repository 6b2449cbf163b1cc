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
