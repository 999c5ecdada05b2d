#include "ui/widgets/flag_names.hpp"

#include <algorithm>
#include <array>

#include "core/extra_flags.hpp"
#include "core/flag_palette.hpp"
#include "ui/text_contexts.hpp"

namespace varnotel {

namespace {

// In palette order, as the tags of core/flag_palette name them. "CS" is Serbia and Montenegro's
// code and "YU" Yugoslavia's; "UK" and "GB" show the same flag.
constexpr std::array<const char*, kPaletteSize> kFlagNames = {
    QT_TRANSLATE_NOOP("Flags", "Andorre"),
    QT_TRANSLATE_NOOP("Flags", "Autriche"),
    QT_TRANSLATE_NOOP("Flags", "Serbie-et-Monténégro"),
    QT_TRANSLATE_NOOP("Flags", "Luxembourg"),
    QT_TRANSLATE_NOOP("Flags", "Tchéquie"),
    QT_TRANSLATE_NOOP("Flags", "Allemagne"),
    QT_TRANSLATE_NOOP("Flags", "Belgique"),
    QT_TRANSLATE_NOOP("Flags", "Suisse"),
    QT_TRANSLATE_NOOP("Flags", "Espagne"),
    QT_TRANSLATE_NOOP("Flags", "Finlande"),
    QT_TRANSLATE_NOOP("Flags", "Croatie"),
    QT_TRANSLATE_NOOP("Flags", "France"),
    QT_TRANSLATE_NOOP("Flags", "Danemark"),
    QT_TRANSLATE_NOOP("Flags", "Macédoine du Nord"),
    QT_TRANSLATE_NOOP("Flags", "Pays-Bas"),
    QT_TRANSLATE_NOOP("Flags", "Islande"),
    QT_TRANSLATE_NOOP("Flags", "Malte"),
    QT_TRANSLATE_NOOP("Flags", "Liechtenstein"),
    QT_TRANSLATE_NOOP("Flags", "Monaco"),
    QT_TRANSLATE_NOOP("Flags", "Irlande"),
    QT_TRANSLATE_NOOP("Flags", "Roumanie"),
    QT_TRANSLATE_NOOP("Flags", "Chypre"),
    QT_TRANSLATE_NOOP("Flags", "Estonie"),
    QT_TRANSLATE_NOOP("Flags", "Suède"),
    QT_TRANSLATE_NOOP("Flags", "Lettonie"),
    QT_TRANSLATE_NOOP("Flags", "Royaume-Uni"),
    QT_TRANSLATE_NOOP("Flags", "Pologne"),
    QT_TRANSLATE_NOOP("Flags", "Norvège"),
    QT_TRANSLATE_NOOP("Flags", "Albanie"),
    QT_TRANSLATE_NOOP("Flags", "Grèce"),
    QT_TRANSLATE_NOOP("Flags", "Lituanie"),
    QT_TRANSLATE_NOOP("Flags", "Slovénie"),
    QT_TRANSLATE_NOOP("Flags", "Slovaquie"),
    QT_TRANSLATE_NOOP("Flags", "Portugal"),
    QT_TRANSLATE_NOOP("Flags", "Bulgarie"),
    QT_TRANSLATE_NOOP("Flags", "Vatican"),
    QT_TRANSLATE_NOOP("Flags", "Italie"),
    QT_TRANSLATE_NOOP("Flags", "Union européenne"),
    QT_TRANSLATE_NOOP("Flags", "Turquie"),
    QT_TRANSLATE_NOOP("Flags", "Yougoslavie"),
    QT_TRANSLATE_NOOP("Flags", "Royaume-Uni"),
    QT_TRANSLATE_NOOP("Flags", "Hongrie"),
};

// In the order of core/extra_flags' tags.
constexpr std::array<const char*, kExtraFlagTags.size()> kExtraFlagNames = {
    QT_TRANSLATE_NOOP("Flags", "États-Unis"),
    QT_TRANSLATE_NOOP("Flags", "Japon"),
    QT_TRANSLATE_NOOP("Flags", "Chine"),
    QT_TRANSLATE_NOOP("Flags", "Australie"),
    QT_TRANSLATE_NOOP("Flags", "Brésil"),
    QT_TRANSLATE_NOOP("Flags", "Canada"),
    QT_TRANSLATE_NOOP("Flags", "Hong Kong"),
    QT_TRANSLATE_NOOP("Flags", "Indonésie"),
    QT_TRANSLATE_NOOP("Flags", "Israël"),
    QT_TRANSLATE_NOOP("Flags", "Inde"),
    QT_TRANSLATE_NOOP("Flags", "Corée du Sud"),
    QT_TRANSLATE_NOOP("Flags", "Mexique"),
    QT_TRANSLATE_NOOP("Flags", "Malaisie"),
    QT_TRANSLATE_NOOP("Flags", "Nouvelle-Zélande"),
    QT_TRANSLATE_NOOP("Flags", "Philippines"),
    QT_TRANSLATE_NOOP("Flags", "Singapour"),
    QT_TRANSLATE_NOOP("Flags", "Thaïlande"),
    QT_TRANSLATE_NOOP("Flags", "Afrique du Sud"),
    QT_TRANSLATE_NOOP("Flags", "Bosnie-Herzégovine"),
    QT_TRANSLATE_NOOP("Flags", "Cap-Vert"),
    QT_TRANSLATE_NOOP("Flags", "Comores"),
    QT_TRANSLATE_NOOP("Flags", "Sao Tomé-et-Principe"),
    QT_TRANSLATE_NOOP("Flags", "États de l’Union monétaire ouest-africaine"),
    QT_TRANSLATE_NOOP("Flags", "États de la Communauté économique et monétaire de l’Afrique centrale"),
    QT_TRANSLATE_NOOP("Flags", "Collectivités françaises du Pacifique"),
};

}  // namespace

QString extraFlagName(std::string_view tag) {
  const auto found = std::find(kExtraFlagTags.begin(), kExtraFlagTags.end(), tag);
  if (found == kExtraFlagTags.end()) return {};
  return FlagsText::tr(kExtraFlagNames[static_cast<std::size_t>(found - kExtraFlagTags.begin())]);
}

QString flagName(int index) {
  if (index < 0 || index >= kPaletteSize) return {};
  return FlagsText::tr(kFlagNames[static_cast<std::size_t>(index)]);
}

}  // namespace varnotel
