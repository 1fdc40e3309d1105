#pragma once

#include "platform/runtime/runtime.h"

class Node;
struct DesignHonorData;

/// Features open with the honour grade that a key of the game configuration names.
namespace HonorGate {

Shared<DesignHonorData> PlayerGrade();
/// The grade that the key names, or none.
Shared<DesignHonorData> GradeOf(std::string_view gradeKey);
bool IsOpen(std::string_view gradeKey);
/// Such as "Baron II".
std::string NameOf(const DesignHonorData& grade);
/// The text `textId` with the name of the grade that is needed.
std::string LockText(std::string_view gradeKey, int textId = 50011);
/// The same for a text that takes the grade's name and sub-name apart.
std::string LockTextOfParts(std::string_view gradeKey, int textId);
/// On the "Mark" and the two labels of a top bar.
void ShowGrade(Node& bar, const DesignHonorData& grade);

}  // namespace HonorGate
