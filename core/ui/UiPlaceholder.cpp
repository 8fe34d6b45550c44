// Widgets of the core services (message boxes and the like) live in this folder.
namespace vc::ui {
}
