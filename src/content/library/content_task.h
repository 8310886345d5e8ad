#pragma once

#include <cstdint>
#include <string>

#include "core/tasks/task_enumerator.h"
#include "engine/reflect/enum_names.h"

namespace tarnwick {

class Bundle;

namespace content {

enum class ErrorCode : std::uint32_t {
    Other,
    UnhandledException,
    NullReferenceException,
    StorageImplementationNotFound,
    StorageNotWritable,
    StorageNotReadable,
    StorageFull,
    DataReaderImplementationNotFound,
    DataWriterImplementationNotFound,
    WWW
};
TARNWICK_ENUM(ErrorCode, Other, UnhandledException, NullReferenceException, StorageImplementationNotFound,
              StorageNotWritable, StorageNotReadable, StorageFull, DataReaderImplementationNotFound,
              DataWriterImplementationNotFound, WWW);

/// Why a task of the content library failed.
struct Error {
    std::string Message;
    ErrorCode Code = ErrorCode::Other;

    std::string ToString() const { return "[Error: Code=" + EnumName(Code) + ", Message=" + Message + "]"; }
};

}  // namespace content

/// A task of the content library. Expected failures are its last status, never an exception.
template <class T = std::any>
using ContentTask = TaskEnumerator<T, content::Error>;
template <class T = std::any>
using ContentStatus = TaskEnumeratorStatus<T, content::Error>;

using BundleTask = ContentTask<std::shared_ptr<Bundle>>;

/// A file's content as it is, where a `std::string` is its text.
struct ByteArray {
    std::string Bytes;
};

/// Runs a task under another type, which its data must fit.
template <class T = std::any>
ContentTask<T> ForwardTask(AnyTaskEnumerator task) {
    while (task.Advance()) {
        co_yield ContentStatus<T>(task.Current());
    }
    co_yield ContentStatus<T>(task.Current());
}

template <class T = std::any>
ContentTask<T> FailedTask(content::Error error) {
    co_yield ContentStatus<T>::CreateError(std::move(error));
}

}  // namespace tarnwick
