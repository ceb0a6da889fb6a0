#pragma once
// The launcher's two information panels, "Sobre aquest treball" and
// "Recomanacions d'ús": their texts, paragraph by paragraph, in the language
// in use, and the pictures of them that lie beside the program.
#include <string>

enum class InfoPanel { Sobre, Recom };

/// The panel's title in the language in use, as its picture shows it.
const char* PanelTitle(InfoPanel panel);
/// The panel's text in the language in use, as HTML: headings (h3),
/// paragraphs (p) and lists (ul, li) with their inline marks, one a line. The
/// pictures are drawn from it and the browser edition shows it.
std::string PanelHtml(InfoPanel panel);
/// The same text for screen readers: one line per heading, paragraph or list
/// item (this one after "- "), without marks.
std::string PanelText(InfoPanel panel);
/// The panel's picture for a screen variant ("", "800", "1152"): the Catalan
/// one in Arxius_models, another language's in a folder of its code there
/// ("Arxius_models/es/Recomana800.jpg").
std::string PanelPicture(InfoPanel panel, const std::string& variant, const std::string& language);
