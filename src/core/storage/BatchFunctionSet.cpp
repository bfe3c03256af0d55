/*
 * Keeps the batch window's 20 function bytes in BatchFun.ini of the program folder. Loading reads
 * the raw bytes, or creates the file from the defaults on a first run, and saving writes them back
 * through WriteFileReplacing. Bytes 5, 10, 11 and 12 come out zero on every load path, and the
 * defaults already hold zero there.
 */
#include "core/storage/BatchFunctionSet.h"

#include "core/platform/StagedWrites.h"
#include "core/storage/ProgramFolder.h"

namespace tvr7::core {

namespace {

std::string BatchFunPath(const std::string& programFolder) {
    return InProgramFolder(programFolder, "BatchFun.ini");
}

}  // namespace

BatchFunctionSet DefaultBatchFunctionSet() {
    return {1, 1, 1, 1, 1, 0, 1, 1, 1, 0, 0, 0, 0, 1, 0, 0, 1, 1, 0, 0};
}

BatchFunctionSet LoadBatchFunctionSet(const std::string& programFolder) {
    BatchFunctionSet set = DefaultBatchFunctionSet();
    std::string path = BatchFunPath(programFolder);
    // A negative size means there is no regular file, so the defaults are written out; when that
    // write fails they are still returned.
    if (RegularFileSize(path) < 0) {
        if (!SaveBatchFunctionSet(programFolder, set)) return set;
    } else {
        Bytes bytes;
        if (!ReadWholeFile(path, bytes)) return set;
        return BatchFunctionSetFromBytes(bytes);
    }
    for (std::size_t reserved : {5, 10, 11, 12}) set[reserved] = 0;
    return set;
}

BatchFunctionSet BatchFunctionSetFromBytes(const Bytes& bytes) {
    BatchFunctionSet set{};
    for (std::size_t k = 0; k < set.size() && k < bytes.size(); ++k) set[k] = bytes[k];
    for (std::size_t reserved : {5, 10, 11, 12}) set[reserved] = 0;
    return set;
}

bool SaveBatchFunctionSet(const std::string& programFolder, const BatchFunctionSet& set) {
    return WriteFileReplacing(BatchFunPath(programFolder), Bytes(set.begin(), set.end()));
}

}  // namespace tvr7::core
