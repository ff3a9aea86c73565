// Dropping root's power over permissions inside one test process.
//
// Tests run as root in CI, and root reads every folder. DacDrop removes,
// from the calling thread's effective capabilities, those that let root
// read, search and change what the permission bits deny (CAP_DAC_OVERRIDE,
// CAP_DAC_READ_SEARCH, CAP_FOWNER), so that such failures happen for real;
// threads started by that thread meanwhile inherit the drop. Everything is
// restored when the object goes. Not root: nothing to drop, root's rights
// never applied.
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class DacDrop {
public:
    DacDrop()
    {
        if (::geteuid() != 0)
            return;
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        m_header.pid = 0;
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        m_dropped = ::syscall(SYS_capset, &m_header, reduced) == 0;
    }
    ~DacDrop()
    {
        if (m_dropped)
            ::syscall(SYS_capset, &m_header, m_saved);
    }
    DacDrop(const DacDrop&) = delete;
    DacDrop& operator=(const DacDrop&) = delete;

    // Permission bits now hold for this thread (always true when not root).
    bool holds() const { return m_dropped || ::geteuid() != 0; }

private:
    __user_cap_header_struct m_header{};
    __user_cap_data_struct m_saved[2]{};
    bool m_dropped = false;
};
