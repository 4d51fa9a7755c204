// Copying a file's extended attributes (its access control lists, its security labels, what
// users and programs have set on it) to the new file that replaces it.
#pragma once

#include <system_error>

namespace platform {

// Gives the open file `to` the extended attributes of the open file `from`, and only those: each
// of `from`'s that `to` lacks or holds with another value is set, and any `to` has of its own
// (an access list inherited from its folder, say) is removed. False, with the reason, when one
// cannot be read, set or removed: the two files then differ. A file system without extended
// attributes has none to copy. Attributes this process may not see (the trusted ones for a user
// without the administrator's rights) are beyond it.
bool CopyExtendedAttributes(int from, int to, std::error_code& error);

}  // namespace platform
