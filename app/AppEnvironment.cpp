/*
 * Builds the environment in a local value and moves it into the shared static only at the end, so
 * a start-up step that throws leaves the shared environment as it was.
 */
#include "app/AppEnvironment.h"

#include <clocale>

#include "app/MessagePool.h"

namespace tarvex {

namespace {
TAppEnvironment& Environment() {
  static TAppEnvironment environment;
  return environment;
}
}  // namespace

const TAppEnvironment& InitAppEnvironment(std::string_view exePath) {
  TAppEnvironment environment;
  environment.MakerInfo = ReadMakerInfo();
  std::setlocale(LC_NUMERIC, "C");
  environment.MessagePoolId = RegisterWindowMessage(kMessagePoolName);
  environment.Folders = FindAppFolders(exePath);
  return Environment() = std::move(environment);
}

const TAppEnvironment& AppEnvironment() { return Environment(); }

}  // namespace tarvex
