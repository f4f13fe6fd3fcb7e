#include "tools/atlas/region_short_forms.h"

namespace atlas {
namespace {

constexpr RegionShortForm kShortForms[] = {
    // English names as GeoNames writes them, where no translation of iso-codes does.
    {"AT", "2", "Carinthia", false},
    {"AT", "3", "Lower Austria", false},
    {"AT", "4", "Upper Austria", false},
    {"DE", "NI", "Lower Saxony", false},
    {"DE", "NW", "North Rhine-Westphalia", false},
    {"DE", "RP", "Rhineland-Palatinate", false},
    {"DE", "SN", "Saxony", false},
    {"DE", "ST", "Saxony-Anhalt", false},
    {"ES", "CL", "Castille and León", false},
    {"ES", "CM", "Castille-La Mancha", false},
    {"ES", "CN", "Canary Islands", false},
    {"ES", "CT", "Catalonia", false},
    {"ES", "IB", "Balearic Islands", false},
    {"ES", "NC", "Navarre", false},
    {"ES", "PV", "Basque Country", false},
    {"FR", "BRE", "Brittany", false},
    {"IT", "21", "Piedmont", false},
    {"IT", "23", "Aosta Valley", false},
    {"IT", "52", "Tuscany", false},
    {"IT", "57", "The Marches", false},
    {"IT", "82", "Sicily", false},
    {"IT", "88", "Sardinia", false},
    {"NL", "NB", "North Brabant", false},
    {"NL", "NH", "North Holland", false},
    {"NL", "ZH", "South Holland", false},
    // France's regions before 2016, which birthplaces of their time are written with.
    {"FR", "ARA", "Rhône-Alpes", false},
    {"FR", "ARA", "Auvergne", false},
    {"FR", "BFC", "Bourgogne", false},
    {"FR", "BFC", "Franche-Comté", false},
    {"FR", "GES", "Alsace", false},
    {"FR", "GES", "Lorraine", false},
    {"FR", "GES", "Champagne-Ardenne", false},
    {"FR", "HDF", "Nord-Pas-de-Calais", false},
    {"FR", "HDF", "Picardie", false},
    {"FR", "NAQ", "Aquitaine", false},
    {"FR", "NAQ", "Limousin", false},
    {"FR", "NAQ", "Poitou-Charentes", false},
    {"FR", "NOR", "Haute-Normandie", false},
    {"FR", "NOR", "Basse-Normandie", false},
    {"FR", "OCC", "Midi-Pyrénées", false},
    {"FR", "OCC", "Languedoc-Roussillon", false},
    // Short forms and names in the country's other languages.
    {"FR", "PAC", "PACA", true},
    {"DE", "NW", "NRW", true},
    {"ES", "NC", "Navarra", false},
    {"ES", "PV", "País Vasco", false},
    {"ES", "PV", "Euskadi", false},
    {"IT", "23", "Valle d'Aosta", false},
};

}  // namespace

std::span<const RegionShortForm> regionShortForms() { return kShortForms; }

}  // namespace atlas
