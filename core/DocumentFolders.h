#pragma once

#include "foundation/uUtility_eBelge.h"

#include <string>

// The working folders of the document kind being sent, relative to ServerProgramPath. The send loop selects
// them before each document and every module builds its file paths from them.
namespace morvant::core {

extern std::string XMLTempDir;         // body templates and stylesheets
extern std::string DataOutDir;         // packages sent
extern std::string DataOutOffLineDir;  // packages of documents prepared offline
extern std::string DataInDir;          // incoming documents
extern std::string SorgulaDir;         // query dumps
extern std::string XmlInDir;           // incoming UBL files
extern std::string XmlOutDir;          // built UBL files, request and response dumps
extern std::string XmlOutOffLineDir;   // UBL files of documents prepared offline
extern std::string UygulamaYanitiDir;  // application responses

// Sets the folders of a kind (both invoice kinds share theirs) and creates them.
void SetDocumentFolders(foundation::TDocumentType kind);

// Creates the current folders below ServerProgramPath with their parents. Folders that cannot be made are
// logged by the folder in the way, one line per reason, each folder once until ForgetFolderFailures.
void ForceDocumentFolders();

// Whether a current folder (XmlOutDir, say) is there below ServerProgramPath, after ForceDocumentFolders.
bool DocumentFolderExists(const std::string& Folder);

// Starts a new round of folder reports (each tick): a folder still missing is logged again once.
void ForgetFolderFailures();

}  // namespace morvant::core
