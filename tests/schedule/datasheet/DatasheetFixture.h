#pragma once
// A small project for the datasheet tests, and the poppler-utils tools that
// read a PDF back.
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <string>

#include "schedule/core/Project.h"

namespace tarvex::test {

inline const std::string kCatalogues = TARVEX_CATALOGUES "/";

// Four fans: a chosen model in the catalogue's air, the best of a catalogue
// in site air, a Ready fan with warnings, and one whose duty is beyond its
// model's speed range (not Ready). A fan with figures takes two pages (its
// figures, then its charts), one without them one: the schedule is page 1,
// SF-1 pages 2 and 3, EF-2 4 and 5, KF-3 6 and 7, CP-4 page 8.
inline TProject SampleProject() {
  TProject project;
  project.Name = "Riverside Offices";
  project.FlowUnits = 2;  // m³/hr
  project.PressureUnits = 1;
  const auto row = [](std::string tag, std::string service, double flow, double pressure, std::string catalogue,
                      std::string model) {
    TScheduleRow r;
    r.Tag = std::move(tag);
    r.Service = std::move(service);
    r.Flow = flow;
    r.Pressure = pressure;
    r.Catalogue = std::move(catalogue);
    r.Model = std::move(model);
    return r;
  };
  project.Rows = {row("SF-1", "Supply air, levels 1 to 4", 1.0, 480, "Aldermoor", "ACB-450"),
                  row("EF-2", "Extract air, levels 1 to 4", 2.0, 400, "", ""),
                  row("KF-3", "Kitchen extract", 0.8, 1500, "Aldermoor", "ACB-450"),
                  row("CP-4", "Car park ventilation", 5.0, 400, "Aldermoor", "ACB-450")};
  project.Rows[1].Scope = "Keldor";
  project.Rows[1].Air = {TAirKind::Conditions, 1.2, 30, 1500, 40};
  // A year at the design duty: the pages show the datasheet's parts, not a
  // part load (SystemSheetTest shows that).
  project.Settings.Profile = {{100, 8760}};
  return project;
}

// The sample project as a submittal: its identity given, in cfm and inches of
// water, the first fan a pair on the roof.
inline TProject SubmittalProject() {
  TProject project = SampleProject();
  project.Identity = {"24-117", "Harbour Estates", "Riverside Quay", "A. Engineer", "C. Checker", "C", "2026-12-17"};
  project.FlowUnits = 4;      // cfm
  project.PressureUnits = 5;  // InchWg
  project.Rows[0].Quantity = 2;
  project.Rows[0].Location = "Roof plant room";
  return project;
}

// The output of a tool, or none when the tool is not installed or fails.
inline std::optional<QByteArray> RunTool(const QString& tool, const QStringList& arguments) {
  const QString path = QStandardPaths::findExecutable(tool);
  if (path.isEmpty()) return std::nullopt;
  QProcess process;
  process.start(path, arguments);
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
    return std::nullopt;
  return process.readAllStandardOutput();
}

inline bool HavePopplerTools() {
  for (const char* tool : {"pdftotext", "pdfinfo", "pdftoppm"})
    if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) return false;
  return true;
}

}  // namespace tarvex::test
