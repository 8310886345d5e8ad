#pragma once

namespace tarnwick {

class Fields;

/// Base of the records that data may choose by "$type". A record that is only ever read as its own type needs no
/// base, just a `void Describe(Fields&)`.
class Record {
public:
    virtual ~Record() = default;
    virtual void Describe(Fields& /*fields*/) {}
};

}  // namespace tarnwick
