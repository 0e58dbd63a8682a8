#pragma once

#include <QFileInfo>
#include <QSet>
#include <QString>
#include <QStringList>

class StructureDocument;

// The attachment folder beside a document: "<folder>/.<file name>_data". A file
// belongs to an item through the number between the first two "_" of its name:
// "<item name>_<ID>_<own name>".
namespace Attachments {

// The attachment folder of a document path.
QString folderFor(const QString &documentPath);

// ListAttachmentFiles: names of the folder's files (not folders), in listing
// order; a missing folder gives none. Sets the document's HasAttachments when
// any is found (never clears it).
QStringList listFiles(const QString &folder, StructureDocument *document = nullptr);

// AttachmentItemId: the number between the first and the second "_"; 0 when none.
int itemId(const QString &fileName);

// ListItemAttachments: the files of `folder` that belong to item `id`.
QStringList itemFiles(int id, const QString &folder, StructureDocument *document = nullptr);

// The item numbers that the files of a document's attachment folder carry (none when the
// document has no attachments).
QSet<int> idsWithFiles(const StructureDocument &document);

// The number after `lastId` for a new item: the first that no file carries, so that a new
// item never shows files left in the folder by another.
int nextFreeId(int lastId, const QSet<int> &idsWithFiles);

// The item-name part of an attachment file name: "/", "\", NUL and control
// characters are replaced, so a name cannot leave the folder.
QString safeItemName(const QString &itemName);

// `path` itself when it exists, else the nearest folder above it that exists.
QFileInfo nearestExisting(const QString &path);

// The longest file name, in bytes, that the file system of `folder` (or of the nearest
// folder above it that exists) takes.
int nameLimit(const QString &folder);

// AttachmentNameWithId: item name + "_" + new ID + the file name from its second "_" on;
// a "_" of the item name becomes "-", so the file keeps belonging to its item. A name
// longer than `maxBytes` loses the end of its item name first, then the end of its own
// name before the extension; the ID always stays between the first two "_".
QString nameWithId(const QString &fileName, const QString &itemName, int newId, int maxBytes = 255);

// The full path of `fileName` in `folder`, or an empty text when the path's
// parent would not be the folder itself.
QString pathInFolder(const QString &folder, const QString &fileName);

// DeleteFolderTree: deletes the folder with everything in it; failures are ignored.
void deleteFolderTree(const QString &folder);

}
