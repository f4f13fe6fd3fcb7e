#include "tools/atlas/iso_regions.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cctype>

#include "services/atlas/name_fold.h"

namespace atlas {
namespace {

// Folded, the longest first where one begins another.
const char* const kKindsOfRegion[] = {
    "free and hanseatic city of ", "free state of ", "state of ", "canton of ", "province of ",
    "principality of ", "region of ", "republic of ", "autonomous community of ",
};

bool allLetters(const std::string& code) {
  return !code.empty() && std::all_of(code.begin(), code.end(), [](unsigned char c) {
    return std::isalpha(c) != 0;
  });
}

std::string upper(std::string text) {
  for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

size_t sharedBeginning(const std::string& a, const std::string& b) {
  return size_t(std::mismatch(a.begin(), a.begin() + std::ptrdiff_t(std::min(a.size(), b.size())),
                              b.begin()).first - a.begin());
}

}  // namespace

std::vector<IsoSubdivision> readIsoSubdivisions(const std::string& path) {
  std::vector<IsoSubdivision> out;
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return out;
  const QJsonArray all = QJsonDocument::fromJson(file.readAll()).object().value("3166-2").toArray();
  for (const QJsonValue& each : all) {
    const QJsonObject o = each.toObject();
    if (o.contains("parent")) continue;
    const std::string code = o.value("code").toString().toStdString();
    const size_t dash = code.find('-');
    if (dash == std::string::npos) continue;
    out.push_back({code.substr(0, dash), code.substr(dash + 1), o.value("name").toString().toStdString()});
  }
  return out;
}

std::string withoutKindOfRegion(const std::string& folded) {
  for (const char* kind : kKindsOfRegion)
    if (folded.starts_with(kind) && folded.size() > std::string_view(kind).size())
      return folded.substr(std::string_view(kind).size());
  return folded;
}

RegionAliases regionAliases(const RegionNames& regions, const std::vector<IsoSubdivision>& iso) {
  std::multimap<std::string, const IsoSubdivision*> ofCountry;
  for (const IsoSubdivision& s : iso) ofCountry.emplace(s.country, &s);
  RegionAliases aliases;
  for (const auto& [key, name] : regions) {
    const auto& [country, code] = key;
    const std::string folded = services::foldName(name);
    const std::string plain = withoutKindOfRegion(folded);
    if (plain != folded) aliases[key].insert({plain, false});
    const IsoSubdivision* match = nullptr;
    int alike = 0;
    for (auto [at, end] = ofCountry.equal_range(country); at != end && !match; ++at)
      if (allLetters(code) && upper(code) == at->second->code) match = at->second;
    if (!match)
      for (auto [at, end] = ofCountry.equal_range(country); at != end; ++at) {
        const std::string isoName = withoutKindOfRegion(services::foldName(at->second->name));
        if (isoName == plain) {
          match = at->second, alike = 1;
          break;
        }
        if (sharedBeginning(isoName, plain) >= kSharedBeginning) match = at->second, ++alike;
      }
    if (!match || alike > 1) continue;
    aliases[key].insert({services::foldName(match->code), true});
    const std::string isoName = services::foldName(match->name);
    if (isoName != folded) aliases[key].insert({isoName, false});
  }
  return aliases;
}

}  // namespace atlas
