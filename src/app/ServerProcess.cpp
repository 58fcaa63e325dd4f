/*
 * Runs a server as a child process and learns its ports from the first line it writes to standard
 * output. Start forks, reads that line through a pipe under a deadline and hands it to
 * ParseReadyLine. The returned object owns the child: Stop, also called by the destructor, ends
 * it, and reaped_ records that the process id may no longer be signalled or waited for.
 */
#include "app/ServerProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <thread>

namespace {

// Waits for the child to end, at most patience; true when it was reaped.
bool WaitForExit(pid_t pid, std::chrono::milliseconds patience, int& status)
{
    auto deadline = std::chrono::steady_clock::now() + patience;
    while (true) {
        pid_t done = ::waitpid(pid, &status, WNOHANG);
        // ECHILD means there is no such child left to wait for, so it counts as ended; status then
        // keeps the caller's value.
        if (done == pid || (done < 0 && errno == ECHILD))
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

} // namespace

bool ServerProcess::ParseReadyLine(const std::string& line, Ports& ports)
{
    std::istringstream in(line);
    std::string tag, login, gate;
    // Fields are split at white space and their order is fixed; anything after the third is
    // ignored.
    if (!(in >> tag >> login >> gate) || tag != "QUORVEL_SERVER_READY")
        return false;
    auto value = [](const std::string& field, const std::string& name, std::uint16_t& out) {
        if (field.rfind(name + "=", 0) != 0)
            return false;
        std::string digits = field.substr(name.size() + 1);
        // At most five digits keeps stoul from overflowing; 99999 gets this far and fails the
        // range check below.
        if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos)
            return false;
        unsigned long number = std::stoul(digits);
        if (number == 0 || number > 65535)
            return false;
        out = static_cast<std::uint16_t>(number);
        return true;
    };
    // The login port is stored before the gate field is checked, so ports may be half filled when
    // this returns false.
    return value(login, "login_port", ports.login) && value(gate, "gate_port", ports.gate);
}

std::unique_ptr<ServerProcess> ServerProcess::Start(const std::string& path, const std::vector<std::string>& args,
                                                    std::chrono::milliseconds patience, std::string& error)
{
    int pipeFds[2];
    // Close-on-exec keeps both pipe ends out of the server; the copy that dup2 puts on its
    // standard output lacks the flag and stays open.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        error = "cannot make a pipe";
        return nullptr;
    }
    std::vector<std::string> argvText;
    argvText.push_back(path);
    argvText.insert(argvText.end(), args.begin(), args.end());
    // The pointers are taken once argvText is complete, since a later push_back could move the
    // strings. All this is allocated before the fork because the child may not allocate.
    std::vector<char*> argv;
    for (std::string& text : argvText)
        argv.push_back(text.data());
    argv.push_back(nullptr);

    // Taken before the fork so the child can notice a parent that ended before the death signal
    // was set.
    const pid_t parent = ::getpid();
    pid_t pid = ::fork();
    if (pid < 0) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        error = "cannot fork";
        return nullptr;
    }
    if (pid == 0) {
        // Only async-signal-safe calls between fork and exec.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent)
            ::_exit(127);
        ::dup2(pipeFds[1], STDOUT_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    // From here the object owns the child, so each failing return below also stops it.
    std::unique_ptr<ServerProcess> process(new ServerProcess());
    process->pid_ = pid;

    std::string line;
    auto deadline = std::chrono::steady_clock::now() + patience;
    bool complete = false;
    while (!complete) {
        // Worked out anew on each round, so a server that writes slowly cannot stretch the
        // deadline.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd fd{pipeFds[0], POLLIN, 0};
        int ready = ::poll(&fd, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        // One byte per poll: the read does not block, and the loop stops exactly at the line feed.
        char c = 0;
        ssize_t got = ::read(pipeFds[0], &c, 1);
        if (got <= 0)
            break; // the server ended before it was ready
        if (c == '\n')
            complete = true;
        else if (line.size() < 256)
            line.push_back(c);
    }
    ::close(pipeFds[0]);
    if (!complete || !ParseReadyLine(line, process->ports_)) {
        error = "the server did not report its ports" + (line.empty() ? std::string() : ": \"" + line + "\"");
        return nullptr; // the destructor stops it
    }
    return process;
}

ServerProcess::~ServerProcess() { Stop(); }

bool ServerProcess::IsRunning()
{
    if (pid_ <= 0 || reaped_)
        return false;
    int status = 0;
    pid_t done = ::waitpid(pid_, &status, WNOHANG);
    // Asking can itself reap the child; reaped_ then keeps Stop from signalling an id the system
    // may have given to another process.
    if (done == pid_) {
        reaped_ = true;
        return false;
    }
    return true;
}

int ServerProcess::Stop()
{
    if (pid_ <= 0 || reaped_)
        return -1;
    int status = 0;
    ::kill(pid_, SIGTERM);
    if (!WaitForExit(pid_, std::chrono::seconds(5), status)) {
        ::kill(pid_, SIGKILL);
        WaitForExit(pid_, std::chrono::seconds(5), status);
    }
    reaped_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
