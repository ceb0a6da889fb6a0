#include "launcher/panels.h"

#include <span>
#include <string_view>

#include "common/i18n.h"
#include "launcher/paneltexts.h"
#include "launcher/texts.h"

namespace {

std::span<const launcher_texts::PanelBlock> blocks(InfoPanel panel) {
    if (panel == InfoPanel::Sobre) return launcher_texts::kPanelSobreBlocks;
    return launcher_texts::kPanelRecomBlocks;
}

/// The text of a piece of HTML: its marks left out, the few entities a
/// translation may write in their place.
std::string plain(std::string_view html) {
    static constexpr std::pair<std::string_view, char> kEntities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}};
    std::string out;
    for (std::size_t i = 0; i < html.size();) {
        if (html[i] == '<') {
            const std::size_t end = html.find('>', i);
            if (end == std::string_view::npos) break;
            i = end + 1;
            continue;
        }
        if (html[i] == '&') {
            bool known = false;
            for (const auto& [name, c] : kEntities)
                if (html.substr(i, name.size()) == name) {
                    out += c;
                    i += name.size();
                    known = true;
                    break;
                }
            if (known) continue;
        }
        out += html[i++];
    }
    return out;
}

}  // namespace

const char* PanelTitle(InfoPanel panel) {
    return i18n::tr(panel == InfoPanel::Sobre ? launcher_texts::kAccSobre
                                              : launcher_texts::kAccRecom);
}

std::string PanelHtml(InfoPanel panel) {
    std::string out;
    for (const launcher_texts::PanelBlock& b : blocks(panel)) {
        if (!b.html)
            out += b.tag;
        else
            out = out + "<" + b.tag + ">" + i18n::tr(b.html) + "</" + b.tag + ">";
        out += '\n';
    }
    return out;
}

std::string PanelText(InfoPanel panel) {
    std::string out;
    for (const launcher_texts::PanelBlock& b : blocks(panel)) {
        if (!b.html) continue;
        if (!out.empty()) out += '\n';
        if (std::string_view(b.tag) == "li") out += "- ";
        out += plain(i18n::tr(b.html));
    }
    return out;
}

std::string PanelPicture(InfoPanel panel, const std::string& variant, const std::string& language) {
    const std::string_view base =
        panel == InfoPanel::Sobre ? launcher_texts::kPicSobre : launcher_texts::kPicRecom;
    std::string path(base);
    if (language != i18n::kSource) {
        const std::size_t slash = path.rfind('/');
        path.insert(slash + 1, language + "/");
    }
    return path + variant + ".jpg";
}
