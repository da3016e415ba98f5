#pragma once
// Registers the program classes of the server selection and the lobby (and
// the idle auto logout they use) under the names their scene files attach
// them by.
namespace shell {

void register_lobby_components();

}  // namespace shell
