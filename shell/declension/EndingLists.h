#pragma once
// Ending lists used by the name declension. Every list holds entries of one length; the gender
// guess tries them from the shortest endings to the longest, the adjective test likewise.
#include <QString>
#include <vector>

namespace vc::declension {

extern const std::vector<QString> kMasculine1;
extern const std::vector<QString> kMasculine2;
extern const std::vector<QString> kFeminine2;
extern const std::vector<QString> kNeuter2;
extern const std::vector<QString> kMasculine3;
extern const std::vector<QString> kFeminine3;
extern const std::vector<QString> kNeuter3;
extern const std::vector<QString> kMasculine4;
extern const std::vector<QString> kFeminine4;
extern const std::vector<QString> kNeuter4;
extern const std::vector<QString> kAdjective1;
extern const std::vector<QString> kAdjective2;
extern const std::vector<QString> kAdjective3;

} // namespace vc::declension
