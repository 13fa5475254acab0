/*
 * Binds the name "Quit" to a handler that ends the current application, if there is one.
 */
#include "ui/ExitMenu.h"

#include "engine/Application.h"

namespace rootmire {

ExitMenu::ExitMenu() {
  Bind("Quit", &ExitMenu::Quit);
}

void ExitMenu::Quit() {
  if (engine::Application* app = engine::Application::Current()) app->Quit();
}

}  // namespace rootmire
