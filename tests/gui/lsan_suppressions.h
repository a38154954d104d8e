#pragma once
// What GTK, gtkmm and fontconfig keep until a process ends, which
// LeakSanitizer would report as leaks of ours: fontconfig's configuration and
// font cache, GTK's icon cache, and the mark gtkmm sets on a widget while GLib
// finalizes it. That mark is allocated inside GLib, which keeps no frame
// pointers, so the leak check walks the stacks the slow way to see who called;
// a few frames are enough for these and keep the walk cheap.
namespace gtk_testing {

inline constexpr const char* LEAK_SUPPRESSIONS =
    "leak:libfontconfig.so\n"
    "leak:gtk_icon_info_load_icon\n"
    "leak:Gtk::Object::disconnect_cpp_wrapper\n";

inline constexpr const char* LEAK_CHECK_OPTIONS = "fast_unwind_on_malloc=0:malloc_context_size=8";

}  // namespace gtk_testing
